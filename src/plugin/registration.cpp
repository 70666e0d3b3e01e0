/*
 * Makes the module's C++ classes known to QML under the uri that the caller passes.
 * registerQmlTypes does it in one pass: first a metatype, then the model base class, then the
 * revisions of two Qt Quick bases, and last the named types. Two templates put the same version on
 * every named type, so one import brings them all in.
 */
#include "plugin/registration.h"

#include "input/tyxQuickDragZone.h"
#include "input/tyxQuickDropZone.h"
#include "input/tyxQuickMouseArea.h"
#include "input/tyxQuickTouchDropZone.h"
#include "plugin/tyxQuickDoubleValidator.h"
#include "plugin/tyxQuickFont.h"
#include "svgscene/items/tyxSvgItem.h"
#include "svgscene/items/tyxSvgNodeItem.h"
#include "views/columnview/touchlist/tyxQuickTouchListDelegate.h"
#include "views/columnview/tyxQuickColumnViewCell.h"
#include "views/columnview/tyxQuickColumnViewColumnModel.h"
#include "views/treeview/tyxQuickTreeView.h"

#include <QAbstractItemModel>
#include <QQmlEngine>

namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;
// The highest revision of the base's members to let through; members that Qt tagged with a higher
// one stay hidden from QML.
constexpr int kMouseAreaRevision = 9;
constexpr int kFlickableRevision = 12;

// T needs a default constructor, because the engine creates the object itself when a document
// declares one.
template <typename T>
void creatable(const char* uri, const char* name)
{
    qmlRegisterType<T>(uri, kMajorVersion, kMinorVersion, name);
}

// QML can then use the name, for its enums for example, but declaring such an object fails with
// `reason` as the error text.
template <typename T>
void uncreatable(const char* uri, const char* name, const char* reason)
{
    qmlRegisterUncreatableType<T>(uri, kMajorVersion, kMinorVersion, name, QLatin1String(reason));
}

} // namespace

void registerQmlTypes(const char* uri)
{
    // Lets Qt find the pointer type by its name at run time, as queued connections and calls by
    // name need.
    qRegisterMetaType<tyxMimeData*>("tyxMimeData*");

    // QML takes an object declared in place, like `model: ListModel {}`, only for a type that it knows.
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    qmlRegisterAnonymousType<QAbstractItemModel>(uri, kMajorVersion);
#else
    // The older form takes no uri and no version.
    qmlRegisterType<QAbstractItemModel>();
#endif

    // Without these, what the bases gained after Qt Quick 2.0, such as containsPress, would not be inherited.
    qmlRegisterRevision<QQuickMouseArea, kMouseAreaRevision>(uri, kMajorVersion, kMinorVersion);
    // The revision counts on Qt's side and the version on this module's: members up to revision 12
    // appear in version 1.0 here.
    qmlRegisterRevision<QQuickFlickable, kFlickableRevision>(uri, kMajorVersion, kMinorVersion);

    // QML documents use the names in quotes, so changing one breaks them, while renaming the C++
    // class behind it does not.
    creatable<tyxQuickMouseArea>(uri, "TYXMouseArea");
    creatable<tyxQuickFont>(uri, "TYXFont");
    creatable<tyxQuickDoubleValidator>(uri, "TYXDoubleValidator");
    creatable<tyxSvgItem>(uri, "TYXSvgItem");
    creatable<tyxSvgNodeItem>(uri, "TYXSvgNode");
    creatable<tyxQuickTreeView>(uri, "TYXTreeView");
    creatable<tyxQuickTreeViewModelItem>(uri, "TYXTreeViewModelItem");
    creatable<tyxQuickColumnView>(uri, "TYXColumnView");
    creatable<tyxQuickColumnViewColumn>(uri, "TYXColumnViewColumn");
    creatable<tyxQuickColumnViewHeader>(uri, "TYXColumnViewColumnHeader");
    creatable<tyxQuickColumnViewRow>(uri, "TYXColumnViewRow");
    creatable<tyxQuickColumnViewCell>(uri, "TYXColumnViewCell");
    creatable<tyxQuickColumnViewColumnModel>(uri, "TYXColumnViewColumnModel");
    creatable<tyxQuickTouchList>(uri, "TYXTouchList");
    creatable<tyxQuickTouchListDelegate>(uri, "TYXTouchListDelegate");
    // QML also meets this type as the second argument of the signals of TYXTouchDropZone.
    creatable<tyxQuickTouchDragHandle>(uri, "TYXTouchDragHandle");
    creatable<tyxQuickTouchDropZone>(uri, "TYXTouchDropZone");
    uncreatable<tyxMimeData>(uri, "TYXMimeData", "Only returned!");
    // Unlike the other event types below, this one may be declared in QML.
    creatable<tyxDropZoneEvent>(uri, "TYXDropZoneEvent");
    uncreatable<tyxDragHandlerEvent>(uri, "TYXDragHandlerEvent", "Needed by TYXDragHandler");
    uncreatable<tyxQuickMouseEvent>(uri, "TYXMouseEvent", "Needed by TYXMouseArea");
    uncreatable<tyxStroke>(uri, "TYXStroke", "Used by tyxSvgNodeItem");
    uncreatable<tyxGradient>(uri, "TYXGradient", "Used by tyxSvgNodeItem");
    creatable<tyxQuickDragHandler>(uri, "TYXDragHandler");
    creatable<tyxQuickDragZone>(uri, "TYXDragZone");
    creatable<tyxQuickDropZone>(uri, "TYXDropZone");
}
