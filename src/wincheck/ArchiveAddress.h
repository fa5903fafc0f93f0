#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wincheck/StoredDraws.h"

// The address of the archived draw of `date` below `base` (the home server,
// such as "http://host"): base + "/archiv/" + year + "/" + date + ".xml".
// Only a strict dd.mm.yyyy date gets an address, so nothing typed can reach
// another path or a query.
std::optional<std::string> ArchiveDrawAddress(std::string_view base, std::string_view date);

// A typed date that starts the archive download when no stored draw has it:
// a strict date, not today's text, on a Wednesday or a Saturday.
bool IsArchiveDate(std::string_view date, std::string_view todayText);

// A downloaded draw whose six numbers are all 0 holds no draw.
bool IsEmptyDraw(const DrawNumbers& numbers);
