#pragma once

#include <typeinfo>
#include <vector>

#include "ui/panels/IDataProvider.h"

namespace Modules::UI {

// The values a panel is opened with, of any types: given as pointers, which the provider
// holds without owning (a null pointer is an empty place). GetData of a type finds the first
// value of exactly that type.
class DataProvider : public IDataProvider {
public:
    template <class... T>
    explicit DataProvider(T*... data) : _data{Entry::Of(data)...} {}

protected:
    void* FindData(const std::type_info& type) const override;

private:
    struct Entry {
        void* value;
        const std::type_info* type;

        template <class T>
        static Entry Of(T* value) {
            return {const_cast<void*>(static_cast<const void*>(value)), &typeid(T)};
        }
    };

    std::vector<Entry> _data;
};

}  // namespace Modules::UI
