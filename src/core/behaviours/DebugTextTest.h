// Holds two labels for on-screen diagnostics. Printing to them is switched off.
#pragma once

#include "core/CSingleton.h"

#include <string_view>

namespace ff {

class Label;

class DebugTextTest final : public CSingleton<DebugTextTest> {
public:
    static void PrintText(std::string_view /*text*/) {}
    static void PrintText2(std::string_view /*text*/) {}

    Handle<Label> m_Text;
    Handle<Label> m_Text2;

private:
    void OnCreated() override {
        if (!Object().Parent())
            KeepFirstInstance();
    }
};

} // namespace ff
