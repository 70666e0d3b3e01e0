/*
 * Builds the gallery window, waits until it is exposed and only then turns it to the page, with -1
 * for an unlisted name.
 */
#include "GalleryPage.h"

#include <QTest>

namespace {

constexpr int kPatienceMs = 30000;

} // namespace

std::unique_ptr<GalleryWindow> openGalleryAt(const QString& page)
{
    auto gallery = std::make_unique<GalleryWindow>();
    gallery->show();
    if (!QTest::qWaitForWindowExposed(gallery.get(), kPatienceMs)) {
        qWarning("The gallery does not show");
        return nullptr;
    }
    gallery->showPage(GalleryWindow::pages().indexOf(page));
    return gallery;
}
