#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;

// The calendar library's about box: its title, version and icon, its maker's lines and links,
// and a button that starts the system's information tool. A new box is made for each showing.
class frmAbout final : public QDialog {
 public:
  frmAbout();

  // Starts the information tool registered in the store, or says that there is none.
  void StartSysInfo();
  // Reads one text value of the store, read-only, into `result`: false, with `result` empty,
  // when the root is unknown, the key or the value is missing, or the value takes 1024 bytes
  // or more. One trailing NUL is dropped.
  bool GetKeyValue(std::int32_t root, const QString& keyPath, const QString& valueName,
                   QString& result);

 private:
  void formLoad();

  QLabel* Picture1;
  QLabel* imgIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblCopyright;
  QLabel* lblTradeMark;
  QLabel* Label2;
  QLabel* Label1[2];
  QLabel* lblLink[2];
  QLabel* Label3;
  QWidget* Line1[2];
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;
};
