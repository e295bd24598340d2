#pragma once
// The indexes of places (kind 12) and names (kind 13): sorted keys, each followed by the
// numbers of its persons, continued on further lines when they do not fit on one. Unless
// all initial letters are asked for, only keys beginning within the job's letter limits
// are listed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "reports/itemreport.h"

namespace kinreed {

// Keys ignoring letter case, each with its person numbers ascending, once each.
class IndexKeys {
public:
    void Add(const std::string& key, int32_t person);
    struct Key {
        std::string text;
        std::vector<int32_t> persons;
    };
    // The keys in order, those outside the letter limits left out.
    std::vector<Key> Sorted(const tlistparm& job) const;

private:
    struct CaseFreeLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::vector<int32_t>, CaseFreeLess> keys_;
};

class tkeyindex : public titemreport {
public:
    using titemreport::titemreport;

    // Collects the keys.
    void StartPrint() override;
    void FinishPrint() override;

protected:
    virtual void CollectKeys(IndexKeys& keys) const = 0;
    void SetColumns() override;
    int32_t Count() const override { return static_cast<int32_t>(keys_.size()); }
    ItemEnd PrintItem(int32_t index) override;

private:
    std::vector<IndexKeys::Key> keys_;
};

}  // namespace kinreed
