#pragma once

/// The services of a desktop, where no store, ad network or analytics server can be reached.
namespace Services::Local {

/// Gives the launch every service. Call it on a new `Application`, before `Start`.
void ProvideAll();

}  // namespace Services::Local
