#pragma once
// The place index (kind 12): every place of the database's events, with the persons whose
// events or whose families' marriages took place there.
#include "reports/keyindex.h"

namespace kinreed {

class tplaceindex : public tkeyindex {
public:
    using tkeyindex::tkeyindex;

protected:
    void CollectKeys(IndexKeys& keys) const override;
};

}  // namespace kinreed
