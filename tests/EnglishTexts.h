#pragma once
// The shipped language table loaded with English chosen for the life of the object, and what was there before
// put back: a test that asserts a message's wording must not lean on an earlier test of its process having
// loaded the table (ctest runs each test in a process of its own).

#include <gtest/gtest.h>

#include <string>

#include "base/LanguageTable.h"

namespace veltrik::test {

class TEnglishTexts {
public:
    TEnglishTexts() : FOldTable(LanguageTableFileName), FOldLanguage(CurrentLanguage)
    {
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        EXPECT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
    }
    ~TEnglishTexts()
    {
        CurrentLanguage = FOldLanguage;
        LanguageTableFileName = FOldTable;
        // No table was read before: none is left behind for the tests that run after in the same process.
        if (FOldTable.empty())
            LanguageTable.clear();
        else
            LoadLanguageTable();
    }
    TEnglishTexts(const TEnglishTexts&) = delete;
    TEnglishTexts& operator=(const TEnglishTexts&) = delete;

private:
    std::string FOldTable;
    int FOldLanguage;
};

} // namespace veltrik::test
