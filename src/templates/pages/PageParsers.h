#pragma once

namespace QmApp::Services {

class DataController;

/// Teaches the controller the type codes of page files, cluster files and rhyme or colour page files.
void registerPageParsers(DataController& controller);

}  // namespace QmApp::Services
