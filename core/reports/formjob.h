#pragma once
// Hands a report job the form that form printing (kind 11) prints.
#include <memory>

namespace kinreed {

struct FormDocument;
struct tlistparm;

// The job prints `form`, and the report is named after the form's title.
void AttachForm(tlistparm& job, std::shared_ptr<const FormDocument> form);

}  // namespace kinreed
