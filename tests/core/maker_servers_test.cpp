/*
 * Tests choosing the server base address and joining it with a path. A null or empty environment
 * value keeps the built-in base; any other value replaces it, with all trailing slashes removed.
 */
#include <gtest/gtest.h>

#include "config/MakerServers.h"

TEST(MakerServers, EnvironmentValueReplacesTheBuiltInBase)
{
    struct Case
    {
        const char* envValue;
        const char* base;
    };
    const Case cases[] = {
        {nullptr, "http://lotto.kavo-lotto.de"},
        {"", "http://lotto.kavo-lotto.de"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"https://spiegel.example/lotto//", "https://spiegel.example/lotto"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakerServers::BaseAddress(c.envValue, MakerServers::kDrawServer), c.base)
            << (c.envValue ? c.envValue : "(unset)");
}

TEST(MakerServers, PathsJoinWithOneSlash)
{
    // Address puts exactly one slash between base and path, whether or not the path starts with
    // one.
    EXPECT_EQ(MakerServers::Address("http://www.kavo-lotto.de", "/archiv/2011/05.01.2011.xml"),
              "http://www.kavo-lotto.de/archiv/2011/05.01.2011.xml");
    EXPECT_EQ(MakerServers::Address("http://lotto.kavo-lotto.de", "acache_wed.xml"),
              "http://lotto.kavo-lotto.de/acache_wed.xml");
}
