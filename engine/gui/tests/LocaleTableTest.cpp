/*
 * Checks that the global locale table already exists when the test runs, maps its built-in words
 * to themselves, and survives a second creation call.
 */
#include "engine/gui/LocaleTable.h"

#include <gtest/gtest.h>

TEST(LocaleTableTest, IsSeededBeforeMainWithWordsMappedToThemselves)
{
    ASSERT_NE(gLocaleTable, nullptr);
    for (const char* key : {"Ok", "Cancel", "Yes", "No", "Ignore", "Abort", "Help", "Information",
                            "Warning", "Error", "Player"})
        EXPECT_EQ(gLocaleTable->at(key), key);
    CreateLocaleTable(); // a second call keeps the table
    EXPECT_EQ(gLocaleTable->count("Ok"), 1u);
}
