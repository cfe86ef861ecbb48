#pragma once

#include <string>
#include <vector>

namespace QmApp::Schema {
struct AvailableQuizTypeSetSchema;
}

namespace QmApp::Services {

class DataController;

/// Teaches the controller the type codes of the activity files and the catalogues. Ask for a record by its own type:
///     controller.Request<Schema::QuizDataSchema>({.uri = path, .type = QueryType::QuizData});
/// Sticker sets and available quiz types come as a `std::vector` of their records.
void registerActivityParsers(DataController& controller);

/// The quizzes of a file that match the "type" and "subtype" parameters of its URI; the type "play" stands for all.
std::vector<Schema::AvailableQuizTypeSetSchema> getAvailableQuizTypes(const std::string& uri);

}  // namespace QmApp::Services
