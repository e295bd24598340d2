/*
 * Turns the kind number of a job into the report object that prints it. A switch picks the class
 * and one template builds it, so the reports made here share one constructor signature and come
 * back as the same base type. The caller owns the returned object and must be ready for an empty
 * pointer.
 */
#include "reports/makereport.h"

#include "reports/book.h"
#include "reports/children.h"
#include "reports/comanc.h"
#include "reports/commondata.h"
#include "reports/commonindex.h"
#include "reports/familygrp.h"
#include "reports/index.h"
#include "reports/listgen.h"
#include "reports/misinfo.h"
#include "reports/mosaik.h"
#include "reports/nameindex.h"
#include "reports/placeindex.h"
#include "reports/prtlist.h"
#include "reports/prtone.h"
#include "reports/prtwork.h"
#include "reports/validatereport.h"
#include "reports/yellow.h"

namespace kinreed {

namespace {

// Converts to the base pointer on return, so `Report` has to derive from tskelprint and accept
// exactly these five arguments; a class that does not fit fails to compile at its case below.
template <class Report>
std::unique_ptr<tskelprint> Make(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                                 const ReportPictures& pictures) {
    return std::make_unique<Report>(title, job, db, pages, pictures);
}

}  // namespace

std::unique_ptr<tskelprint> MakeReport(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                                       const ReportPictures& pictures) {
    // Kinds 1 and 4 share a class, and so do 5 and 6. The job is handed on whole, so such a class
    // can still tell its kinds apart by job.Kind.
    switch (job.Kind) {
        case 1: case 4: return Make<tprt_one>(title, job, db, pages, pictures);
        case 2: return Make<tindex>(title, job, db, pages, pictures);
        case 3: return Make<tprt_list>(title, job, db, pages, pictures);
        case 5: case 6: return Make<tprt_work>(title, job, db, pages, pictures);
        case 7: return Make<tmis_info>(title, job, db, pages, pictures);
        case 8: return Make<tchildren>(title, job, db, pages, pictures);
        case 9: return Make<tfamilygrp>(title, job, db, pages, pictures);
        case 10: return Make<tmosaik>(title, job, db, pages, pictures);
        case 12: return Make<tplaceindex>(title, job, db, pages, pictures);
        case 13: return Make<tnameindex>(title, job, db, pages, pictures);
        case 14: return Make<tbook>(title, job, db, pages, pictures);
        case 15: return Make<tcommondata>(title, job, db, pages, pictures);
        case 91: return Make<tyellow>(title, job, db, pages, pictures);
        case 92: return Make<tcomanc>(title, job, db, pages, pictures);
        case 93: return Make<tlistgeno>(title, job, db, pages, pictures);
        case 94: return Make<tlistgen>(title, job, db, pages, pictures);
        case 98: return Make<tvalidate>(title, job, db, pages, pictures);
        case 115: return Make<tcommonindex>(title, job, db, pages, pictures);
        // The numbers have gaps: kind 11, for example, has no case and gives an empty pointer.
        default: return nullptr;
    }
}

}  // namespace kinreed
