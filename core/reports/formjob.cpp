#include "reports/formjob.h"

#include <utility>

#include "designer/formfile.h"
#include "reports/listparm.h"

namespace kinreed {

void AttachForm(tlistparm& job, std::shared_ptr<const FormDocument> form) {
    // The scope's words follow, e.g. "Person sheet : Anna Berg".
    job.SetCaption(form ? form->Header.Title + " : " : std::string());
    job.Form = std::move(form);
}

}  // namespace kinreed
