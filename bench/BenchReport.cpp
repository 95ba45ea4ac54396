// Turns the samples that scripts/bench.sh collected into the table of figures,
// each the program's against its baseline, and the same as JSON. A sample is
// a line "key value", or "key value round=N" for one taken in a round whose
// figures are compared with the baseline's of the same round.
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
#include <optional>

namespace {

// The samples of one key by their round (0 for samples of no round).
using Rounds = QMap<int, QList<double>>;
using Samples = QMap<QString, Rounds>;

enum class Statistic { Median, P90 };

struct Row {
    const char* title;
    const char* program;  // key of the program's samples
    const char* baseline; // key of the baseline's samples; null for an absolute figure
    Statistic statistic;
    const char* unit;
    double ratioBudget = 0; // the largest ratio to the baseline allowed; 0 for none
    double valueBudget = 0; // the largest figure of the program allowed; 0 for none
    // The ratio is the median of the rounds' own ratios: what else the machine
    // does moves both programs of a round alike, and cancels out of each ratio.
    bool byRound = false;
};

// One 60 Hz frame: a popup that takes longer shows a frame late.
constexpr double Frame = 16.7;

const Row Rows[] = {
    {"start until the photograph is on the screen", "setup.start_ms", "bare.start_ms", Statistic::Median, "ms", 1.05},
    {"main-thread instructions until the first frame is on the screen (callgrind)", "setup.first_frame_minstr",
     "bare.first_frame_minstr", Statistic::Median, "M"},
    {"peak resident memory 3 s after start, both with the help window shown", "setup.rss_mib", "bare_help.rss_mib",
     Statistic::Median, "MiB", 1.05},
    {"pointer onto ClockA until its popup is on the screen, quiet machine: first show",
     "hover.quiet.setup.first_show_ms", "hover.quiet.bare_enter.first_show_ms", Statistic::Median, "ms", 1.3, Frame,
     true},
    {"the same, quiet machine: re-shows (90th percentile)", "hover.quiet.setup.reshow_ms",
     "hover.quiet.bare_tool.reshow_ms", Statistic::P90, "ms", 1.1, Frame, true},
    {"the same, a busy process per core: first show", "hover.busy.setup.first_show_ms",
     "hover.busy.bare_enter.first_show_ms", Statistic::Median, "ms", 1.3, 0, true},
    {"the same, a busy process per core: re-shows (90th percentile)", "hover.busy.setup.reshow_ms",
     "hover.busy.bare_tool.reshow_ms", Statistic::P90, "ms", 1.1, 0, true},
    {"pointer away until the popup is gone, quiet machine", "hover.quiet.setup.gone_ms",
     "hover.quiet.bare_tool.gone_ms", Statistic::Median, "ms"},
    {"circle look change (normal, lit, hot), painted", "look.circle_ms", nullptr, Statistic::Median, "ms", 0, 0.1},
    {"group look change (two circles), painted", "look.group_ms", nullptr, Statistic::Median, "ms"},
    {"the ClockA popup painted whole, in-process, against the bare tool window", "paint.popup.paint_ms",
     "paint.popup.bare_paint_ms", Statistic::Median, "ms"},
    {"the pointer onto ClockA until its popup has painted itself, in-process, against the bare window shown",
     "paint.popup.reshow_ms", "paint.popup.bare_reshow_ms", Statistic::Median, "ms"},
    {"photograph decode: JPEG picture vs libjpeg-turbo alone", "decode.picture_ms", "decode.libjpeg_ms",
     Statistic::Median, "ms", 1.05},
    {"jumper plan of the default settings as a PDF, in-process", "plan.pdf_ms", nullptr, Statistic::Median, "ms", 0,
     100},
    {"the same against a PDF of the photograph alone", "plan.pdf_ms", "plan.photo_pdf_ms", Statistic::Median, "ms"},
    {"the plan's overview drawn for a page at 300 dpi, against the overview from the large photograph",
     "plan.overview_ms", "plan.photo_overview_ms", Statistic::Median, "ms"},
    {"clean build of everything (no compiler cache)", "loop.clean_build_s", nullptr, Statistic::Median, "s"},
    {"whole test suite", "loop.test_suite_s", nullptr, Statistic::Median, "s"},
};

// The q-quantile by the nearest rank.
double Quantile(QList<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const qsizetype rank = std::clamp<qsizetype>(qsizetype(std::ceil(q * double(values.size()))), 1, values.size());
    return values[rank - 1];
}

double Figure(const QList<double>& values, Statistic statistic)
{
    return Quantile(values, statistic == Statistic::P90 ? 0.9 : 0.5);
}

QList<double> Pooled(const Rounds& rounds)
{
    QList<double> values;
    for (const QList<double>& round : rounds)
        values += round;
    return values;
}

struct Summary {
    double value; // the row's statistic
    double p10;
    double p90;
    qsizetype count;
};

Summary Summarise(const QList<double>& values, Statistic statistic)
{
    return {Figure(values, statistic), Quantile(values, 0.1), Quantile(values, 0.9), values.size()};
}

QJsonObject ToJson(const Summary& summary)
{
    return {{"value", summary.value}, {"p10", summary.p10}, {"p90", summary.p90}, {"count", summary.count}};
}

// The program's figure against the baseline's; for a row by rounds, the
// median of the rounds' ratios, which are kept.
struct Ratio {
    double value;
    QMap<int, double> rounds;
};

// Each round's figure of the program over the baseline's of the same round,
// for the rounds both have; nothing when they have none in common.
std::optional<Ratio> ByRound(const Rounds& program, const Rounds& baseline, Statistic statistic)
{
    QMap<int, double> ratios;
    for (auto round = program.begin(); round != program.end(); ++round) {
        if (baseline.contains(round.key()))
            ratios[round.key()] = Figure(round.value(), statistic) / Figure(baseline[round.key()], statistic);
    }
    if (ratios.isEmpty())
        return std::nullopt;
    return Ratio{Quantile(ratios.values(), 0.5), ratios};
}

// How far the rounds' ratios spread: from their 10th to their 90th
// percentile, or from the lowest to the highest when there are fewer than
// ten (the nearest-rank percentiles are those then anyway).
struct Spread {
    double from;
    double to;
    const char* between;
};

Spread SpreadOf(const QList<double>& ratios)
{
    if (ratios.size() < 10)
        return {Quantile(ratios, 0), Quantile(ratios, 1), "min–max"};
    return {Quantile(ratios, 0.1), Quantile(ratios, 0.9), "p10–p90"};
}

QString Factor(double ratio)
{
    return QString::number(ratio, 'f', 2);
}

QString ShowRatio(const Ratio& ratio)
{
    if (ratio.rounds.isEmpty())
        return Factor(ratio.value);
    const Spread spread = SpreadOf(ratio.rounds.values());
    return Factor(ratio.value) + " (" + spread.between + " " + Factor(spread.from) + "–" + Factor(spread.to) + ", "
           + QString::number(ratio.rounds.size()) + " rounds)";
}

void AddRatio(QJsonObject& json, const Ratio& ratio)
{
    json["ratio"] = ratio.value;
    if (ratio.rounds.isEmpty())
        return;
    const Spread spread = SpreadOf(ratio.rounds.values());
    json["ratio_spread"] = QJsonObject{{"from", spread.from}, {"to", spread.to}, {"between", spread.between}};
    QJsonArray rounds;
    for (auto round = ratio.rounds.begin(); round != ratio.rounds.end(); ++round)
        rounds.append(QJsonObject{{"round", round.key()}, {"ratio", round.value()}});
    json["round_ratios"] = rounds;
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

// The row's budgets, of the ratio and of the program's own figure, judged.
QString Judge(const Row& row, double figure, const std::optional<Ratio>& ratio, QJsonObject& json)
{
    QStringList verdicts;
    const auto judge = [&](const char* key, double budget, double value, const QString& unit) {
        const bool met = value <= budget;
        verdicts << "≤ " + QString::number(budget) + " " + unit + (met ? ": met" : ": MISSED");
        json[QString(key) + "_budget"] = budget;
        json[QString(key) + "_met"] = met;
    };
    if (row.ratioBudget > 0 && ratio)
        judge("ratio", row.ratioBudget, ratio->value, "×");
    if (row.valueBudget > 0)
        judge("value", row.valueBudget, figure, row.unit);
    return verdicts.isEmpty() ? "—" : verdicts.join("; ");
}

// The row as a line of the table, and as JSON into `rows`.
QString Report(const Row& row, const Samples& samples, QJsonArray& rows)
{
    const Summary program = Summarise(Pooled(samples[row.program]), row.statistic);
    QJsonObject json{{"what", row.title}, {"unit", row.unit}, {"setup", ToJson(program)}};
    QString baselineText = "—";
    std::optional<Ratio> ratio;
    if (row.baseline && samples.contains(row.baseline)) {
        const Summary baseline = Summarise(Pooled(samples[row.baseline]), row.statistic);
        baselineText = Show(baseline, row.unit);
        json["baseline"] = ToJson(baseline);
        ratio = row.byRound ? ByRound(samples[row.program], samples[row.baseline], row.statistic)
                            : Ratio{program.value / baseline.value, {}};
    }
    if (ratio)
        AddRatio(json, *ratio);
    const QString budgetText = Judge(row, program.value, ratio, json);
    rows.append(json);
    return "| " + QString(row.title) + " | " + Show(program, row.unit) + " | " + baselineText + " | "
           + (ratio ? ShowRatio(*ratio) : "—") + " | " + budgetText + " |\n";
}

// The round of a sample from its fields after the value: 0 for none, nothing
// for a line that is not a sample.
std::optional<int> RoundOf(const QStringList& fields)
{
    if (fields.size() == 2)
        return 0;
    bool number = false;
    const int round = fields.size() == 3 && fields[2].startsWith("round=") ? fields[2].mid(6).toInt(&number) : 0;
    return number ? std::optional(round) : std::nullopt;
}

Samples Read(const QString& path)
{
    Samples samples;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return samples;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).simplified().split(' ');
        bool number = false;
        const double value = fields.size() >= 2 ? fields[1].toDouble(&number) : 0.0;
        const std::optional<int> round = RoundOf(fields);
        if (number && round)
            samples[fields[0]][*round] << value;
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
        if (samples.contains(row.program))
            out << Report(row, samples, rows);
    }
    out << "\nvalues: medians (re-shows: 90th percentile), in brackets the 10th–90th percentiles and the count;\n"
           "popup ratios: the median of the rounds' own ratios (Setup's figure over the baseline's of the same\n"
           "round), in brackets their spread and the number of rounds\n";
    QFile json(argv[2]);
    if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    json.write(QJsonDocument(QJsonObject{{"figures", rows}}).toJson());
    return 0;
}
