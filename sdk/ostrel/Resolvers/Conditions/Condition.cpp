/*
 * Builds a condition from its JSON object, reading the members in declaration order, so the first
 * unusable one throws and no partly built condition exists. A null name is accepted as empty text.
 */
#include "sdk/ostrel/Resolvers/Conditions/Condition.h"

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers::Conditions {

using Utils::DocumentReader;

namespace {
constexpr std::string_view kWhat = "condition";
}

Condition::Condition(const Core::Json& data)
    : Id(DocumentReader::Int32(data, "id", kWhat)),
      Name(DocumentReader::String(data, "name", kWhat)),
      Priority(DocumentReader::Int32(data, "priority", kWhat)),
      _conditionsChecker(KorvexSdk::Ostrel::Conditions::ConditionsChecker::Read(data, kWhat)) {}

}  // namespace KorvexSdk::Ostrel::Resolvers::Conditions
