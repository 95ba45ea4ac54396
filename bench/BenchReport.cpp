// Turns the samples that scripts/bench.sh collected ("key value" lines) into
// the table of figures, each the program's against its baseline, and the
// same as JSON.
//
//   BenchReport samples.txt report.json

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Samples = QMap<QString, QList<double>>;

enum class Statistic { Median, P90 };

struct Row {
    const char* title;
    const char* program;  // key of the program's samples
    const char* baseline; // key of the baseline's samples; null for an absolute figure
    Statistic statistic;
    const char* unit;
    double budget; // the largest ratio (or, without baseline, value) allowed; 0 for none
};

const Row Rows[] = {
    {"start until the photograph is on the screen", "setup.start_ms", "bare.start_ms", Statistic::Median, "ms", 1.05},
    {"main-thread instructions until the first frame is on the screen (callgrind)", "setup.first_frame_minstr",
     "bare.first_frame_minstr", Statistic::Median, "M", 0},
    {"peak resident memory 3 s after start, both with the help window shown", "setup.rss_mib", "bare_help.rss_mib",
     Statistic::Median, "MiB", 1.05},
    {"pointer onto ClockA until its popup is on the screen: first show", "setup.first_show_ms",
     "bare_tool.first_show_ms", Statistic::Median, "ms", 1.5},
    {"the same, re-shows (90th percentile)", "setup.reshow_ms", "bare_tool.reshow_ms", Statistic::P90, "ms", 1.2},
    {"pointer away until the popup is gone", "setup.gone_ms", "bare_tool.gone_ms", Statistic::Median, "ms", 0},
    {"circle look change (normal, lit, hot), painted", "look.circle_ms", nullptr, Statistic::Median, "ms", 0.1},
    {"group look change (two circles), painted", "look.group_ms", nullptr, Statistic::Median, "ms", 0},
    {"photograph decode: JPEG picture vs libjpeg-turbo alone", "decode.picture_ms", "decode.libjpeg_ms",
     Statistic::Median, "ms", 1.05},
    {"jumper plan of the default settings as a PDF, in-process", "plan.pdf_ms", nullptr, Statistic::Median, "ms", 100},
    {"the same against a PDF of the photograph alone", "plan.pdf_ms", "plan.photo_pdf_ms", Statistic::Median, "ms", 0},
    {"clean build of everything (no compiler cache)", "loop.clean_build_s", nullptr, Statistic::Median, "s", 0},
    {"whole test suite", "loop.test_suite_s", nullptr, Statistic::Median, "s", 0},
};

// The q-quantile by the nearest rank.
double Quantile(QList<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const qsizetype rank = std::clamp<qsizetype>(qsizetype(std::ceil(q * double(values.size()))), 1, values.size());
    return values[rank - 1];
}

struct Summary {
    double value; // the row's statistic
    double p10;
    double p90;
    qsizetype count;
};

Summary Summarise(const QList<double>& values, Statistic statistic)
{
    const double value = statistic == Statistic::P90 ? Quantile(values, 0.9) : Quantile(values, 0.5);
    return {value, Quantile(values, 0.1), Quantile(values, 0.9), values.size()};
}

QJsonObject ToJson(const Summary& summary)
{
    return {{"value", summary.value}, {"p10", summary.p10}, {"p90", summary.p90}, {"count", summary.count}};
}

// Three significant digits at least, so that a few microseconds still show.
QString Number(double value)
{
    return QString::number(value, 'f', value >= 1.0 ? 2 : 4);
}

QString Show(const Summary& summary, const char* unit)
{
    return Number(summary.value) + " " + unit + " (" + Number(summary.p10) + "–" + Number(summary.p90)
           + ", n=" + QString::number(summary.count) + ")";
}

Samples Read(const QString& path)
{
    Samples samples;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return samples;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(' ', Qt::SkipEmptyParts);
        bool number = false;
        const double value = fields.size() == 2 ? fields[1].toDouble(&number) : 0.0;
        if (number)
            samples[fields[0]] << value;
    }
    return samples;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: BenchReport samples.txt report.json\n");
        return 2;
    }
    const Samples samples = Read(argv[1]);
    QTextStream out(stdout);
    out << "| what | Setup | bare Qt | ratio | budget |\n|---|---|---|---|---|\n";
    QJsonArray rows;
    for (const Row& row : Rows) {
        if (!samples.contains(row.program))
            continue;
        const Summary program = Summarise(samples[row.program], row.statistic);
        QJsonObject json{{"what", row.title}, {"unit", row.unit}, {"setup", ToJson(program)}};
        QString baselineText = "—";
        QString ratioText = "—";
        double judged = program.value;
        if (row.baseline && samples.contains(row.baseline)) {
            const Summary baseline = Summarise(samples[row.baseline], row.statistic);
            judged = program.value / baseline.value;
            baselineText = Show(baseline, row.unit);
            ratioText = QString::number(judged, 'f', 2);
            json["baseline"] = ToJson(baseline);
            json["ratio"] = judged;
        }
        QString budgetText = "—";
        if (row.budget > 0) {
            const bool met = judged <= row.budget;
            budgetText = "≤ " + QString::number(row.budget) + (row.baseline ? QString(" ×") : " " + QString(row.unit))
                         + (met ? ": met" : ": MISSED");
            json["budget"] = row.budget;
            json["met"] = met;
        }
        out << "| " << row.title << " | " << Show(program, row.unit) << " | " << baselineText << " | " << ratioText
            << " | " << budgetText << " |\n";
        rows.append(json);
    }
    out << "\nvalues: medians (re-shows: 90th percentile), in brackets the 10th–90th percentiles and the count\n";
    QFile json(argv[2]);
    if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    json.write(QJsonDocument(QJsonObject{{"figures", rows}}).toJson());
    return 0;
}
