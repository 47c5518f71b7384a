/*
 * Swaps in a Qt message handler that keeps warnings in one static list; the constructor empties
 * the list and the destructor puts the earlier handler back.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program's warnings while it is alive, each as "category: text".
class CapturedLog {
 public:
  CapturedLog() : previous_(qInstallMessageHandler(&CapturedLog::record)) { lines().clear(); }
  ~CapturedLog() { qInstallMessageHandler(previous_); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Other message types are dropped, not handed to previous_.
    if (type == QtWarningMsg) lines() << QString::fromLatin1(context.category) + ": " + text;
  }
  QtMessageHandler previous_;
};
