/*
 * Picks the editor for a form object by its type code, runs it as a temporary dialog and passes on
 * the editor's answer.
 */
#include "designer/editformobject.h"

#include "designer/formobjects.h"
#include "designer/frmlined.h"
#include "designer/frmloged.h"
#include "designer/frmloned.h"
#include "designer/frmpiced.h"
#include "designer/frmtxted.h"

namespace kinreed {

bool EditFormObject(QWidget* owner, tmotherobject& object) {
    switch (object.TypeCode()) {
        case kTextType: return Tfrmtxted_f(owner, static_cast<ttextobject&>(object)).Edit();
        // Text and picture fields share this type code, so IsPicture decides; a field that is no
        // picture goes to the same editor as plain text objects.
        case kDataType: {
            auto& field = static_cast<tpdatobject&>(object);
            return field.IsPicture() ? Tfrmpiced_f(owner, field).Edit() : Tfrmtxted_f(owner, field).Edit();
        }
        case kFrameType: return Tfrmlined_f(owner, static_cast<tframeobject&>(object)).Edit();
        case kLogoType: return Tfrmloged_f(owner, static_cast<tlogoobject&>(object)).Edit();
        case kLongType: return Tfrmloned_f(owner, static_cast<tlongobject&>(object)).Edit();
        default: return false;
    }
}

}  // namespace kinreed
