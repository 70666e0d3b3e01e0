#pragma once

#include "views/columnview/tyxQuickColumnViewColumn.h"
#include "views/columnview/tyxQuickColumnViewRow.h"

/// TYXColumnViewCell: follows its column about and shows its row's value for the column's role.
class tyxQuickColumnViewCell : public QQuickRectangle
{
    Q_OBJECT
    Q_PROPERTY(QVariant cellData READ cellData WRITE setCellData NOTIFY cellDataChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)

public:
    explicit tyxQuickColumnViewCell(QQuickItem* parent = nullptr);

    /// Invalid while the cell is hidden.
    QVariant cellData() const { return m_cellData; }
    bool moving() const { return m_moving; }
    bool editable() const { return m_column && m_column->editable(); }
    tyxQuickColumnViewColumn* column() const { return m_column; }
    QString role() const { return m_column ? m_column->role() : QString(); }

    /// Shows the value and writes it to the model; if that refuses, the cell goes back.
    void setCellData(const QVariant& value);
    /// Only shows the value.
    void internalSetCellData(const QVariant& value);
    void setMoving(bool moving);
    /// Without a column the cell is hidden.
    void setColumn(tyxQuickColumnViewColumn* column);
    virtual void setRow(tyxQuickColumnViewRow* row) { m_row = row; }

    /// Also brings the value up to date.
    void setVisible(bool visible);
    /// Visible while the column is, and lies on the viewport.
    void followColumnVisibility();
    void updateData();

signals:
    void cellDataChanged();
    void movingChanged();
    void editableChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

protected slots:
    void updateXPosition(double xPosition);
    void updateDragPosition(double xPosition) { setX(xPosition); }
    void updateWidth(double width) { setWidth(width); }
    void updateVisible(bool) { followColumnVisibility(); }
    void updateMoving() { setMoving(m_column && m_column->moving()); }

private:
    QVariant m_cellData;
    /// Hiding drops the value without a signal, so QML goes on showing the old one until it is told.
    bool m_notificationOwed = false;
    bool m_moving = false;
    QPointer<tyxQuickColumnViewRow> m_row;
    QPointer<tyxQuickColumnViewColumn> m_column;
};
