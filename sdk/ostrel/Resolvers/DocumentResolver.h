#pragma once

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/TestedUser.h"
#include "sdk/ostrel/OstrelConfig.h"
#include "sdk/ostrel/Resolvers/Experiments/ExperimentsResolver.h"

namespace KorvexSdk::Ostrel::Resolvers {

// A configuration document resolved for one user: the configuration of this run, and the
// experiments entered in it, which are still to be reported.
struct ResolvedDocument {
    OstrelConfig Config;
    Experiments::SelectedVariants SelectedVariants;
};

// Everything of an activation that needs no network: reads the document
// {"remote_config": {"parameters", "conditions"}, "experiments"}, gives every parameter its
// default, then the value of its fitting condition, then the value of its experiment
// variant. The whole document is read before anything is resolved, and the configuration
// is built before it is returned, so an unusable document throws one DocumentError before
// any assignment could be reported. Skip marks recorded before a failure stay recorded.
ResolvedDocument ResolveDocument(const Core::Json& document,
                                 const KorvexSdk::Ostrel::Conditions::TestedUser& user,
                                 Experiments::ExperimentAssignments& assignments,
                                 Experiments::AssignmentRandom& random);

// Reads the whole document as an activation would, resolving nothing for anyone: throws the
// DocumentError an activation of it would throw while reading. A fetched document is checked
// so before it is stored, so that one which cannot be used never takes the place of one
// which can.
void CheckDocument(const Core::Json& document);

}  // namespace KorvexSdk::Ostrel::Resolvers
