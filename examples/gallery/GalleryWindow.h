#pragma once

#include <QQuickView>

/// The gallery in a window with an engine of its own. Its pages are the files of qml/pages, in name order.
class GalleryWindow : public QQuickView
{
    Q_OBJECT

public:
    GalleryWindow();

    /// The pages' file names without the ending, such as "10-Buttons".
    static QStringList pages();

    void showPage(int index);

    /// Saves each page as <page>.png in the folder. False, with a warning, if one cannot be saved.
    bool saveScreenshots(const QString& folder);

private:
    void letPageSettle();
};
