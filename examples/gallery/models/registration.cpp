#include "models/registration.h"

#include <QQmlEngine>

void registerGalleryModels()
{
    const char* const uri = "GalleryModels";
    qmlRegisterModule(uri, 1, 0);
}
