#pragma once
// The name index (kind 13): the surnames and first names of the persons chosen, each
// with the numbers of the persons of that name.
#include "reports/keyindex.h"

namespace kinreed {

class tnameindex : public tkeyindex {
public:
    using tkeyindex::tkeyindex;

protected:
    void CollectKeys(IndexKeys& keys) const override;
};

}  // namespace kinreed
