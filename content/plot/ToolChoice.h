#pragma once

class SelectTool;

namespace content {

class PlotBuilder;

// The choice of the trowel the walls are laid with: the plain one, or the golden one on
// offer. Asked once; later plots keep the choice.
SelectTool& ToolChoice(PlotBuilder& build);

}  // namespace content
