/*
 * Turns a typed draw date into its archive address and decides which typed dates and downloaded
 * draws count, all based on the strict date parser.
 */
#include "wincheck/ArchiveAddress.h"

#include "config/DrawDate.h"

std::optional<std::string> ArchiveDrawAddress(std::string_view base, std::string_view date)
{
    if (!ParseStrictDate(date))
        return std::nullopt;
    if (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    std::string address(base);
    address += "/archiv/";
    // Characters 6 to 9 of "dd.mm.yyyy" are the year.
    address += date.substr(6, 4);
    address += '/';
    address += date;
    address += ".xml";
    return address;
}

bool IsArchiveDate(std::string_view date, std::string_view todayText)
{
    if (date == todayText)
        return false;
    const std::optional<CalendarDate> parsed = ParseStrictDate(date);
    return parsed && IsDrawDay(*parsed);
}

bool IsEmptyDraw(const DrawNumbers& numbers)
{
    for (int i = 0; i < 6; ++i)
        if (numbers[i] != 0)
            return false;
    return true;
}
