/*
 * Keeps the Tag as a dynamic property of the object, where an unset one reads as 0.
 */
#include "app/tag.h"

#include <QObject>
#include <QVariant>

namespace kinreed {

namespace {
constexpr const char* kTagProperty = "kinreedTag";
}

void SetTag(QObject* object, int tag) { object->setProperty(kTagProperty, tag); }

int TagOf(const QObject* object) { return object ? object->property(kTagProperty).toInt() : 0; }

}  // namespace kinreed
