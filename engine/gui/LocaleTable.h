#pragma once
// Display texts by locale key. A control text beginning with "[" is a key into this table.

#include <map>
#include <string>

using cLocaleTable = std::map<std::string, std::string>;

// Created and seeded before main runs; never null afterwards.
extern cLocaleTable* gLocaleTable;

// The table's text for a key, or an empty text; never adds the key.
std::string LocaleString(const std::string& key);

// Makes the table (once) and seeds the button and title words, each mapped to itself.
void CreateLocaleTable();
