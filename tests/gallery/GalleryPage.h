#pragma once

#include "GalleryWindow.h"

#include <memory>

/// The gallery, shown and turned to the page of that name (as in GalleryWindow::pages()). Null, with a
/// warning, if the window does not show.
std::unique_ptr<GalleryWindow> openGalleryAt(const QString& page);
