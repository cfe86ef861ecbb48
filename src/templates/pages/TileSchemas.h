#pragma once

#include <string>
#include <vector>

#include "foundation/data/IUITemplateData.h"

namespace QmApp::Schema {

/// A small tile, which keeps its picture apart from the shared `image`.
struct LargeImgTileTemplateSchema : IUITemplateData {
    std::string ownImage;
    std::string titleImg;
};

/// A module of a home page, with its play and reward buttons.
struct HomePageModuleTileSchema : IUITemplateData {
    std::string playimage;
    std::string playtarget;
    std::string rewardimage;
    std::string rewardtarget;
};

/// The place of an ad.
struct AdTileTemplateSchema : IUITemplateData {
    std::string adName;
};

/// A number in digits and, as `alpha`, in letters.
struct NumberChartTemplateSchema : IUITemplateData {
    std::string number;
    std::string alpha;
    std::string color;
};

/// One of the things that show a number.
struct NumbersBigObjectSubItemTemplateSchema : IUITemplateData {
    int posX = 0;
    int posY = 0;
};

/// A number and the things that show it.
struct NumbersBigObjectTemplateSchema : IUITemplateData {
    int number = 0;
    std::vector<NumbersBigObjectSubItemTemplateSchema> subItems;
};

/// A letter, a word that starts with it and a picture of the word, each with its sound.
struct AlphabetBigObjectTemplateSchema : IUITemplateData {
    std::string imageAudio;
    std::string letter;
    std::string letterAudio;
    std::string word;
    std::string wordAudio;
};

/// A tile that says where it stands.
struct AbsolutePositionTemplateSchema : IUITemplateData {
    int x = 0;
    int y = 0;
};

}  // namespace QmApp::Schema
