/*
 * Checks the message for a worker that failed to start: the worker number is padded to two digits
 * after "C", so 1 gives C01 and 12 gives C12.
 */
#include <gtest/gtest.h>

#include "analysis/WinStageRun.h"

TEST(WinWorkerText, NamesTheWorkerWithTwoDigits)
{
    struct Case
    {
        int worker;
        const char* text;
    };
    const Case cases[] = {
        {1, "Problem beim Erstellen von Thread C01"},
        {8, "Problem beim Erstellen von Thread C08"},
        {12, "Problem beim Erstellen von Thread C12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkerStartFailedText(c.worker), c.text) << c.worker;
}
