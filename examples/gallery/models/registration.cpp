/*
 * Registers the gallery's three models as types that QML can create, so it must run before QML
 * importing them is loaded.
 */
#include "models/registration.h"

#include "models/LibraryModel.h"
#include "models/SoundModel.h"

#include <QQmlEngine>

void registerGalleryModels()
{
    const char* const uri = "GalleryModels";
    qmlRegisterModule(uri, 1, 0);
    qmlRegisterType<SessionModel>(uri, 1, 0, "SessionModel");
    qmlRegisterType<SampleCardModel>(uri, 1, 0, "SampleCardModel");
    qmlRegisterType<SoundModel>(uri, 1, 0, "SoundModel");
}
