#include "engine/gui/LocaleTable.h"

cLocaleTable* gLocaleTable = nullptr;

std::string LocaleString(const std::string& key)
{
    const auto found = gLocaleTable->find(key);
    return found == gLocaleTable->end() ? std::string() : found->second;
}

void CreateLocaleTable()
{
    if (gLocaleTable)
        return;
    static cLocaleTable table;
    gLocaleTable = &table;
    for (const char* key : {"Ok", "Cancel", "Yes", "No", "Ignore", "Abort", "Help", "Information",
                            "Warning", "Error", "Player"})
        table[key] = key;
}

namespace
{
// Runs with the static initialisation of the program, before any window exists.
const bool s_localeTableCreated = (CreateLocaleTable(), true);
} // namespace
