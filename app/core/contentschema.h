#pragma once

#include "bookcontent.h"

#include <QJsonObject>
#include <QString>

#include <memory>

// Builds the model from the content file's top-level object, checking every key
// against the file's schema. On the first violation returns null and sets *error to
// the place and the fault, e.g. "chapters[3].items[2].text: expected a string".
std::shared_ptr<BookContent> bookContentFromJson(const QJsonObject &root, QString *error);
