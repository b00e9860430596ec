#pragma once
// What the library dialogs' tests share: the language table in Dutch, units in mm, mm², mm⁴ and mm³, the
// steel grades, an empty structure, a recording message layer, and typing into a field as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "library/LibraryTestRecords.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "library/LibraryFiles.h"
#include "mainwindow/StartupState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik::test {

class LibraryFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        SetDefaultUnits();
        UnitTable[21].Choice = 1; // mm²
        UnitTable[32].Choice = 1; // mm4
        UnitTable[33].Choice = 1; // mm³
        UnitTable[30].Choice = 1; // mm
        LoadUnitLabels();
        ResetNationalCodeDefaults();
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 360);
        SteelCheckCode = 0;
    }
    void TearDown() override
    {
        FreeModelTables();
        FreeMaterialRecords();
        ResetNationalCodeDefaults();
        ResetUnitTable();
        ResetLanguageTable();
        ZoomAllStart = false;
    }

    // Replaces the field's text key by key, as typing does.
    static void Type(QWidget* field, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    static void Click(QWidget* button)
    {
        auto* b = qobject_cast<QAbstractButton*>(button);
        ASSERT_NE(b, nullptr);
        b->click();
    }
    // Runs Act on the modal dialog that the next action opens.
    static void OnNextModal(std::function<void(QWidget*)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            act(modal);
        });
    }

    TRecordingMessageUi Messages;
};

} // namespace veltrik::test
