/*
 * Turns recorded message requests into caption, text and icon triples that a test can compare with
 * the expected boxes at the end. boxes_of leaves the button set out of its result, so it checks
 * the buttons itself. The two operators let gtest compare whole vectors of boxes and print a
 * readable mismatch.
 */
#pragma once
// The boxes the start-up shows, as the scripted modals record them.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <vector>

#include "platform/vcl/modals.h"

struct Box {
  QString caption;
  QString text;
  vcl::MessageIcon icon;

  bool operator==(const Box& other) const {
    return caption == other.caption && text == other.text && icon == other.icon;
  }
  friend std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << '"' << box.caption.toStdString() << "\": \"" << box.text.toStdString() << '"';
  }
};

inline std::vector<Box> boxes_of(const std::vector<vcl::MessageRequest>& requests) {
  std::vector<Box> boxes;
  for (const auto& request : requests) {
    // The check does not stop the loop: a request with other buttons fails the test, yet its box
    // is still added, so the result keeps one entry per request, in order.
    EXPECT_EQ(request.buttons, vcl::MessageButtons::Ok) << request.text.toStdString();
    boxes.push_back(Box{request.caption, request.text, request.icon});
  }
  return boxes;
}

inline const Box kMissingFileBox{
    QStringLiteral("Information"),
    QStringLiteral(
        "Este disquete pode estar com problemas. \rVoce deverá requisitar um novo disquete!"),
    vcl::MessageIcon::Information};

inline const Box kWriteProtectedBox{
    QStringLiteral("Error"),
    QStringLiteral("O disquete está protegido contra gravação!\r\rO sistema será encerrado"),
    vcl::MessageIcon::Error};
