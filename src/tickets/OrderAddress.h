#pragma once

#include <span>
#include <string>

#include "config/LinkLimit.h"
#include "system/SystemRow.h"
#include "tickets/TicketOptions.h"
#include "tickets/TicketStake.h"

// Where the ticket services take orders, and the partner identifier every
// order carries.
inline constexpr char kTipp24OrderHost[] = "www.tipp24.com";
inline constexpr char kLottobayOrderHost[] = "www.lottobay.de";
inline constexpr int kPartnerId = 70249;

// The tipp24 order address of one ticket: the options, the twelve rows of the
// ticket (of `rows` the first twelve are used; missing rows are sent with
// empty values), the referral parameters and the ticket number. Only fixed
// text and formatted integers; nothing is encoded further. Both addresses
// fit a ticket button's link (kMaxLinkBytes).
std::string Tipp24OrderAddress(const TicketOptions& options, std::span<const SystemRow> rows,
                               int ticketNumber);

// The lottobay order address of one ticket: the options, the 72 numbers of
// the twelve rows joined by "%2C" (missing rows as 00), the ticket number and
// the ticket's cost.
std::string LottobayOrderAddress(const TicketOptions& options, std::span<const SystemRow> rows,
                                 int ticketNumber, Cents cost);
