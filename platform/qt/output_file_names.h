// The files that the print jobs of a run write when they print to a file. The first job after a
// file is chosen writes that very file, also one that exists (the setup dialog asked before it
// was accepted). The later jobs write the chosen name numbered "-2", "-3" ... before ".pdf",
// each the next number whose file does not exist, so no job overwrites a file nobody picked. A
// file written in this run and picked again goes on with the numbers of the name it came from.
#pragma once

#include <QHash>
#include <QString>

namespace vclqt {

class OutputFileNames {
  public:
    // The file the next job writes while the printer holds the name `current`: a name not given
    // out here was chosen anew. The file is given out. Empty when `current` is empty (the job
    // goes to a printer).
    QString ForNextJob(const QString& current);
    // The name a setup dialog proposes: the file the next job writes unless another one is
    // chosen, a file that does not exist yet unless the user picked it. It is given out, so
    // accepting it chooses nothing anew. Empty when `current` is empty.
    QString Proposal(const QString& current);

  private:
    // Where a file written in this run stands: the name its numbers come from and its number,
    // 1 for that name itself.
    struct Place {
        QString base;
        int number = 1;
    };

    void Notice(const QString& current);
    int NextFreeNumber() const;

    QString base_;                   // the name the numbers of the next jobs come from
    QString picked_;                 // the file chosen, until a job has written it
    int picked_number_ = 1;          // its number in the numbers of `base_`
    QString given_;                  // the name given out last
    QHash<QString, int> last_used_;  // per base: the highest number written
    QHash<QString, Place> written_;  // every file written in this run
};

}  // namespace vclqt
