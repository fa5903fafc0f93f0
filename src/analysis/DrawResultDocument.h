#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/EnteredDrawCheck.h"

// The draw-result document: a short XML text with the draw date, the drawn
// numbers, the bonus number and the prize quotas, read by searching for the
// literal tags of its elements (it is not parsed as XML). Nothing here reads
// past its input or throws.

// The response as one text: the lines joined with nothing between them, every
// line feed and carriage return dropped.
std::string JoinResponseLines(std::string_view body);

// The text of element `name`: from right after the first "<name>" up to the
// first "</name>" (empty when that comes first). Missing when either tag is
// not found or is found at position 0.
std::optional<std::string_view> FindDocumentElement(std::string_view text, std::string_view name);

// The date as read: a text of exactly 8 characters gets "20" before its
// seventh character (dd.mm.yy becomes dd.mm.20yy); any other stays.
std::string DocumentDateText(std::string_view element);

// A number as read: leading white space skipped, an optional sign, then the
// digits up to the first other character; 0 without digits. A value beyond
// the int range gives the int's limit.
int DocumentNumber(std::string_view element);

// A quota in the German form ("1.234,50"): every "." removed, every ","
// turned into ".", then the longest leading run of ".0123456789-" kept
// ("1234.50"; a text that begins otherwise gives "").
std::string DocumentQuotaText(std::string_view element);

// Cents of an amount in euros written as a quota text: the amount is read
// like a decimal number (an optional "-", digits, an optional "." and
// decimals, up to the first other character; 0 when there is none) and
// cents = amount x 100 + 0.49, cut toward zero, computed exactly
// (MoneyToEntryCents): 12.345 gives 1234, 12.346 1235, -5.00 -499. Saturates
// at the int range, in which the configuration keeps cents.
int QuotaTextCents(std::string_view quotaText);

// What a document holds. Only the groups it holds completely are filled.
struct DrawResultDocument
{
    // datum, tag, zahl1 to zahl6 and zusatzzahl all present: date and numbers filled.
    bool bDrawComplete = false;
    // klasse3hoehe to klasse8hoehe all present: quotaTexts filled.
    bool bQuotasComplete = false;

    std::string date;       // DocumentDateText of datum
    EnteredDraw numbers{};  // zahl1 to zahl6, then zusatzzahl
    // Quota texts in the order 3 hits (klasse8hoehe), 3 with ZZ (klasse7hoehe),
    // 4 (klasse6hoehe), 4 with ZZ (klasse5hoehe), 5 (klasse4hoehe), 5 with ZZ
    // (klasse3hoehe).
    std::array<std::string, 6> quotaTexts;

    // All fourteen elements, as the Zerizuzuzidezav page needs them.
    bool CompleteWithQuotas() const { return bDrawComplete && bQuotasComplete; }
};

// Reads a response body: joins its lines, then looks the elements up.
DrawResultDocument ReadDrawResultDocument(std::string_view body);

// The latest draws on the draw-results server.
enum class LatestDraw {
    kWednesday,  // "acache_wed.xml"
    kSaturday,   // "acache_sat.xml"
};

// The address of a latest-draw document on the server at `serverBase`
// ("http://host" or "http://host/").
std::string LatestDrawAddress(std::string_view serverBase, LatestDraw draw);
