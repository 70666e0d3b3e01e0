#pragma once

#include "RecordModel.h"
#include "support/Gestures.h"
#include "support/Scene.h"
#include "views/columnview/touchlist/tyxQuickTouchListDelegate.h"

#include <QTest>

constexpr int kPatienceMs = 30000;

#define EVENTUALLY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, kPatienceMs)
#define EVENTUALLY_EQUAL(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, kPatienceMs)
#define VERIFY_SHOWS_MODEL(scene) EVENTUALLY_EQUAL((scene)->mismatch(), QString())

/// A window with one of the fixtures, whose view has the id `view` and shows the model `records`.
/// Every row has a Text named "name", and the root collects what happens in the array `log`.
class ViewScene : public tyxtest::Scene
{
public:
    explicit ViewScene(const QString& fixture, int rows = 100);
    ~ViewScene() override;

    /// The row item on display for a model row, or null.
    tyxQuickColumnViewRow* row(int index) const;
    tyxQuickTouchListDelegate* delegate(int index) const
    {
        return qobject_cast<tyxQuickTouchListDelegate*>(row(index));
    }
    /// What a row's Text of that object name shows; empty if it is hidden.
    QString text(int index, const char* name = "name") const;
    /// Empty if exactly the model's rows are on screen, placed and marked; otherwise the first fault.
    QString mismatch() const;
    /// The entries since the last call, joined by commas.
    QString takeLog() { return eval("log.splice(0, log.length).join(', ')").toString(); }

    std::unique_ptr<RecordModel> model;
    tyxQuickColumnView* view = nullptr;

private:
    QList<tyxQuickColumnViewRow*> rowsOnDisplay() const;
};

/// Gives a test the column "device", with a row for the mouse and one for a finger.
void addDeviceRows();
