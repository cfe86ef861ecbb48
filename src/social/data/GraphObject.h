#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "social/data/KeyPath.h"

namespace QmApp::Social {

/// A piece of the social network's data.
class GraphObject : public engine::Object, public Properties {
public:
    static GraphObject* create(engine::Value value) { return holding<GraphObject>(std::move(value)); }
    /// An object that the network is to create when it is posted.
    static GraphObject* createForPost() { return create(engine::ValueMap{{"fbsdk:create_object", 1}}); }

    /// Replaces the value.
    virtual bool init(engine::Value value) {
        value_ = std::move(value);
        return true;
    }

    /// One object for each item of the array at `path`; none when that is not an array.
    template <class Item>
    std::vector<engine::Ref<Item>> getPropertyAsList(std::string_view path) const {
        std::vector<engine::Ref<Item>> items;
        for (const auto& item : get(path).asVector()) items.emplace_back(Item::create(item));
        return items;
    }

protected:
    template <class T>
    static T* holding(engine::Value value) {
        T* object = engine::make<T>();
        object->init(std::move(value));
        return object;
    }

    std::vector<std::string> getTexts(std::string_view path) const {
        std::vector<std::string> texts;
        for (const auto& item : get(path).asVector()) texts.push_back(item.asString());
        return texts;
    }
    void setTexts(std::string_view path, const std::vector<std::string>& texts) {
        set(path, engine::ValueVector(texts.begin(), texts.end()));
    }
};

/// A user's profile.
class GraphUser : public GraphObject {
public:
    static constexpr char ID[] = "id";
    static constexpr char NAME[] = "name";
    static constexpr char FIRST_NAME[] = "first_name";
    static constexpr char LAST_NAME[] = "last_name";
    static constexpr char SCORE[] = "score";
    static constexpr char INSTALLED[] = "installed";

    static GraphUser* create(engine::Value value) { return holding<GraphUser>(std::move(value)); }

    std::string getId() const { return getString(ID); }
    std::string getName() const { return getString(NAME); }
};

/// A user's score on the social network.
class GraphScore : public GraphObject {
public:
    static GraphScore* create(engine::Value value) { return holding<GraphScore>(std::move(value)); }

    long getScore() const { return getLong(GraphUser::SCORE); }
    /// Null when the entry names no user.
    GraphUser* getUser() const { return hasProperty("user") ? GraphUser::create(get("user")) : nullptr; }
};

/// The member of an app request's data that says which kind of request it is.
inline constexpr char AppRequestsDataTypeKey[] = "_t";

/// An invitation or a gift that one player sent another.
class GraphRequest : public GraphObject {
public:
    static GraphRequest* create(engine::Value value) { return holding<GraphRequest>(std::move(value)); }

    std::string getId() const { return getString("id"); }
};

using GraphUsers = std::vector<engine::Ref<GraphUser>>;
using GraphScores = std::vector<engine::Ref<GraphScore>>;
using GraphRequests = std::vector<engine::Ref<GraphRequest>>;

}  // namespace QmApp::Social
