// The jumper plan of the real main window: what it says for the groups as
// the definition gives them and after the user's choices, that making it
// touches nothing on the screen, that paper, PDF and picture show the caps
// where the plan says, on the sections' drawings and on the card's overview,
// and name the section that sets a faded jumper, and that the overview's
// numbers stand beside their own rings.

#include "CardCapsFixture.h"
#include "CardPhotographRenderer.h"
#include "Commands.h"
#include "JumperNames.h"
#include "Languages.h"
#include "MainFormFixture.h"
#include "Pictures.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TJumperPlan.h"
#include "TPlanDocument.h"
#include "TPlanFile.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtMath>

#include <functional>
#include <limits>

namespace {

const TPlanGroup* GroupTitled(const TJumperPlan& Plan, const QString& Title)
{
    for (const TPlanGroup& group : Plan.Groups()) {
        if (group.Title == Title)
            return &group;
    }
    return nullptr;
}

// Everything of the window that making a plan must leave as it is.
struct ScreenState {
    QList<QWidget*> shown;
    QWidget* focus = nullptr;
    QList<int> items;
    QList<bool> entered;
    int protocolJumpers = 0;

    static ScreenState Of(TMainForm& Form)
    {
        ScreenState state;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                state.shown << window;
        }
        state.focus = QApplication::focusWidget();
        for (const TComboBox* box : Form.findChildren<TComboBox*>())
            state.items << box->ItemIndex();
        for (const TRadioPanel* panel : Form.findChildren<TRadioPanel*>())
            state.entered << panel->EnteredOnce();
        state.protocolJumpers = int(Form.ComProtPanel->findChildren<TThreeJumper*>().size());
        return state;
    }

    bool operator==(const ScreenState&) const = default;
};

// The colour at `Point` of the jumper drawn at `Place` in a picture of
// `Scale` picture pixels per layout pixel.
QRgb JumperPixel(const QImage& Picture, const QRectF& Place, QPoint Point, qreal Scale)
{
    return Picture.pixel(((Place.topLeft() + QPointF(Point) + QPointF(0.5, 0.5)) * Scale).toPoint());
}

// How a drawn jumper's cap sits, read from its picture: "cap" or "open" for
// two pins, "left", "right" or "open" for three; `Pixel` gives the colour at
// a point in the jumper's pixels. A cap is dark red, faded or not.
QString CapSeen(const TCustomJumper* Jumper, const std::function<QRgb(QPoint)>& Pixel)
{
    const auto capped = [&](QPoint point) { return qRed(Pixel(point)) - qGreen(Pixel(point)) > 30; };
    if (qobject_cast<const TTwoJumper*>(Jumper))
        return capped({17, 3}) ? "cap" : "open";
    return capped({5, 9}) ? "left" : capped({38, 9}) ? "right" : "open";
}

// How the plan's words set a jumper, in the same terms.
QString CapSaid(const TCustomJumper* Jumper, const QString& Step)
{
    if (Step.endsWith("no cap") || Step.endsWith("no caps"))
        return "open";
    if (qobject_cast<const TTwoJumper*>(Jumper))
        return "cap";
    const auto [left, right] = SideNames(Jumper);
    return Step.contains(left + " side") ? "left" : Step.contains(right + " side") ? "right" : "?";
}

// The number of the plan's section that holds `Jumper`; 0 for none.
int SectionHolding(const TJumperPlan& Plan, const TCustomJumper* Jumper)
{
    for (const TPlanGroup& group : Plan.Groups()) {
        if (Jumper && group.Jumpers.contains(Jumper))
            return group.Number;
    }
    return 0;
}

// A white disc with `Number`, as the plan draws its discs, filling a square
// `Size` picture pixels wide at `Scale` picture pixels per layout pixel.
QImage Disc(int Number, int Size, qreal Scale, QRgb Around)
{
    QImage disc(Size, Size, QImage::Format_RGB32);
    disc.fill(Around);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Scale, Scale);
    const qreal width = Size / Scale;
    const QRectF ring(0.5, 0.5, width - 1, width - 1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ring);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(ring, Qt::AlignCenter, QString::number(Number));
    return disc;
}

// How unlike two pictures of one size are: the sum of their grey levels' differences.
qint64 Unlikeness(const QImage& One, const QImage& Other)
{
    qint64 sum = 0;
    for (int y = 0; y < One.height(); ++y) {
        for (int x = 0; x < One.width(); ++x)
            sum += std::abs(qGray(One.pixel(x, y)) - qGray(Other.pixel(x, y)));
    }
    return sum;
}

// The number on the disc right of the jumper drawn at `Place` (layout
// pixels) in a picture of `Scale` pixels per layout pixel: of 1 to `Count`,
// the one whose disc looks most like it; 0 when there is no disc.
int NumberBeside(const QImage& Picture, const QRectF& Place, qreal Scale, int Count)
{
    // The disc stands beside the jumper, no higher than it.
    const QRect strip = QRectF(Place.topRight() * Scale, QSizeF(Place.height() + 2, Place.height()) * Scale)
                            .toAlignedRect()
                            .adjusted(1, 0, 0, 0);
    QRect ink;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x) {
            if (qGray(Picture.pixel(x, y)) < 96)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return 0;
    const int size = std::max(ink.width(), ink.height());
    const QImage seen = Picture.copy(QRect(ink.topLeft(), QSize(size, size)));
    const QRgb around = Picture.pixel(strip.topLeft());
    int best = 0;
    qint64 bestUnlikeness = std::numeric_limits<qint64>::max();
    for (int number = 1; number <= Count; ++number) {
        const qint64 unlikeness = Unlikeness(seen, Disc(number, size, Scale, around));
        if (unlikeness < bestUnlikeness) {
            best = number;
            bestUnlikeness = unlikeness;
        }
    }
    return best;
}

// How far `Point` is from the ring of a circle standing at `Circle`: the
// nearest of many points round the ellipse that fills it.
qreal RingDistance(QPointF Point, const QRect& Circle)
{
    const QRectF ring(Circle);
    qreal nearest = std::numeric_limits<qreal>::max();
    for (int degree = 0; degree < 360; ++degree) {
        const qreal angle = qDegreesToRadians(qreal(degree));
        const QPointF on = ring.center() + QPointF(ring.width() / 2 * qCos(angle), ring.height() / 2 * qSin(angle));
        nearest = std::min(nearest, QLineF(Point, on).length());
    }
    return nearest;
}

// The number on the disc that fills `Place` (photograph pixels) in a
// picture of `Scale` pixels per photograph pixel: of 1 to `Count`, the one
// whose disc looks most like it.
int NumberAt(const QImage& Picture, const QRectF& Place, qreal Scale, int Count)
{
    const QRect pixels((Place.topLeft() * Scale).toPoint(), QSize(1, 1) * qRound(Place.width() * Scale));
    const QImage seen = Picture.copy(pixels);
    int best = 0;
    qint64 bestUnlikeness = std::numeric_limits<qint64>::max();
    for (int number = 1; number <= Count; ++number) {
        const qint64 unlikeness = Unlikeness(seen, Disc(number, pixels.width(), Scale, qRgb(255, 255, 255)));
        if (unlikeness < bestUnlikeness) {
            best = number;
            bestUnlikeness = unlikeness;
        }
    }
    return best;
}

} // namespace

class JumperPlanTest : public QObject
{
    Q_OBJECT

    MainFormFixture app;

    std::unique_ptr<TJumperPlan> Plan() { return app.form->MakePlan(); }

    // A jumper of the window by name; "ProtocolJumper3" is the third of the
    // protocol jumpers, which have none.
    QWidget* Control(const QString& Name)
    {
        if (Name.startsWith("ProtocolJumper"))
            return app.form->ProtocolJumpers[Name.back().digitValue() - 1];
        return app.form->findChild<QWidget*>(Name);
    }

private slots:
    void init() { QVERIFY(app.Start()); }
    void cleanup() { app.Stop(); }

    // Before any choice every group reads as its first opening will show it,
    // the protocol jumpers included, which do not exist yet.
    void defaultsAreThoseOfTheFirstOpening()
    {
        const std::unique_ptr<TJumperPlan> plan = Plan();
        QCOMPARE(plan->Title(), QString("Jumper plan for the Pelmora VX-2420"));
        QVERIFY2(plan->Subtitle().startsWith("Setup 1.0, "), qPrintable(plan->Subtitle()));

        struct Expected {
            QString title;
            QString setting;
            QStringList blocks;
            QStringList steps;
        };
        // clang-format off
        const QList<Expected> expected = {
            {"Communication Protocol", "RS-422/485", {"JP1", "JP2"}, {"JP1 and JP2, rows 1-5: caps on the 422 side (pins 2-3)"}},
            {"Auto RTS",               "Auto ON",    {"AUTO A/RTS A", "AUTO B/RTS B"}, {"AUTO A and AUTO B: cap on", "RTS A and RTS B: no cap"}},
            {"Echo",                   "Echo on",    {"ECHO A", "ECHO B"}, {"ECHO A and ECHO B: cap on"}},
            {"Bias",                   "+BIAS/-BIAS", {"BIAS1", "BIAS2", "BIAS3", "BIAS4"}, {"BIAS1 and BIAS2: cap on", "BIAS3 and BIAS4: cap on"}},
            {"CLKX1/CLKX4",            "X1",         {"CLK A", "CLK B"}, {"CLK A and CLK B: cap on X1 side (pins 1-2)"}},
            {"Port Termination",       "Terminate on", {"TERM A", "TERM B"}, {"TERM A and TERM B: cap on"}},
        };
        // clang-format on
        QCOMPARE(plan->Groups().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const TPlanGroup& group = plan->Groups()[i];
            QCOMPARE(group.Number, i + 1);
            QCOMPARE(group.Title, expected[i].title);
            QCOMPARE(group.Setting, expected[i].setting);
            QVERIFY(group.Default);
            QCOMPARE(group.Blocks, expected[i].blocks);
            QCOMPARE(group.Steps, expected[i].steps);
        }
        QCOMPARE(GroupTitled(*plan, "Communication Protocol")->Jumpers.size(), 5);

        // The text table: a row a step, the group's columns on its first row.
        const QStringList lines = plan->Text().split('\n');
        QCOMPARE(lines.value(0), plan->Title());
        QCOMPARE(lines.value(1), plan->Subtitle());
        QVERIFY(lines.value(3).startsWith("No."));
        QVERIFY2(lines.value(5).contains(
                     QRegularExpression("^2 +Auto RTS +Auto ON \\(not yet chosen: default\\) +AUTO A/RTS A, "
                                        "AUTO B/RTS B +AUTO A and AUTO B: cap on$")),
                 qPrintable(lines.value(5)));
        QVERIFY2(lines.value(6).contains(QRegularExpression("^ +RTS A and RTS B: no cap$")),
                 qPrintable(lines.value(6)));
    }

    // Making a plan, and drawing it, opens, creates, focuses and changes
    // nothing: the protocol panel still has no jumpers.
    void makingAPlanChangesNothing()
    {
        app.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.form.get()));
        const ScreenState before = ScreenState::Of(*app.form);
        {
            const std::unique_ptr<TJumperPlan> plan = Plan();
            const TPlanDocument document(*plan);
            QVERIFY(!document.Picture(1).isNull());
        }
        QCoreApplication::processEvents();
        QVERIFY(ScreenState::Of(*app.form) == before);
        QCOMPARE(before.protocolJumpers, 0);
        QVERIFY(app.form->findChildren<TPopupForm*>().isEmpty());
    }

    void choicesReachThePlan_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("item"); // -1: a click on the control
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("steps");
        // clang-format off
        QTest::newRow("protocol, RS-232 chosen") << "&Communication Protocol" << "COMBox" << 1 << "Communication Protocol"
            << "RS-232" << QStringList{"JP1 and JP2, rows 1-5: caps on the 232 side (pins 1-2)"};
        QTest::newRow("protocol, a jumper clicked") << "&Communication Protocol" << "ProtocolJumper3" << -1
            << "Communication Protocol" << "RS-232" << QStringList{"JP1 and JP2, rows 1-5: caps on the 232 side (pins 1-2)"};
        QTest::newRow("protocol, only opened") << "&Communication Protocol" << "" << -1 << "Communication Protocol"
            << "RS-422/485" << QStringList{"JP1 and JP2, rows 1-5: caps on the 422 side (pins 2-3)"};
        QTest::newRow("auto RTS, RTS clicked") << "&Auto RTS" << "RTSJumper" << -1 << "Auto RTS" << "Auto OFF"
            << QStringList{"AUTO A and AUTO B: no cap", "RTS A and RTS B: cap on"};
        QTest::newRow("auto RTS, Auto OFF chosen") << "&Auto RTS" << "AutoBox" << 1 << "Auto RTS" << "Auto OFF"
            << QStringList{"AUTO A and AUTO B: no cap", "RTS A and RTS B: cap on"};
        QTest::newRow("echo, off chosen") << "&Echo" << "EchoBox" << 1 << "Echo" << "Echo off" << QStringList{"ECHO A and ECHO B: no cap"};
        QTest::newRow("echo, jumper clicked") << "&Echo" << "Echo2Jumper" << -1 << "Echo" << "Echo off" << QStringList{"ECHO A and ECHO B: no cap"};
        QTest::newRow("bias, second BIAS clicked") << "&Bias" << "Bias2Jumper" << -1 << "Bias" << "No BIAS"
            << QStringList{"BIAS1 and BIAS2: no cap", "BIAS3 and BIAS4: no cap"};
        QTest::newRow("clock, X4 chosen") << "C&LKX1/CLKX4" << "ClockBox" << 1 << "CLKX1/CLKX4" << "X4"
            << QStringList{"CLK A and CLK B: cap on X4 side (pins 2-3)"};
        QTest::newRow("clock, jumper clicked") << "C&LKX1/CLKX4" << "ClockJumper" << -1 << "CLKX1/CLKX4" << "X4"
            << QStringList{"CLK A and CLK B: cap on X4 side (pins 2-3)"};
        QTest::newRow("termination, off chosen") << "&Port Termination" << "TermBox" << 1 << "Port Termination"
            << "Terminate off" << QStringList{"TERM A and TERM B: no cap"};
        // clang-format on
    }

    // Each choice in a popup, by the selector or by a jumper, reaches the
    // plan's lines of its group, and the group no longer reads as a default.
    void choicesReachThePlan()
    {
        QFETCH(QString, entry);
        QFETCH(QString, control);
        QFETCH(int, item);
        QFETCH(QString, title);
        QFETCH(QString, setting);
        QFETCH(QStringList, steps);

        QVERIFY(app.OpenGroup(entry, GroupTitled(*Plan(), title)->Circles.first()->RadioPanel()));
        if (!control.isEmpty()) {
            QWidget* target = Control(control);
            QVERIFY2(target, qPrintable(control));
            if (item >= 0)
                MainFormFixture::Choose(static_cast<TComboBox*>(target), item);
            else
                MainFormFixture::Click(target);
        }
        const std::unique_ptr<TJumperPlan> plan = Plan();
        const TPlanGroup* group = GroupTitled(*plan, title);
        QVERIFY(group);
        QVERIFY(!group->Default);
        QCOMPARE(group->Setting, setting);
        QCOMPARE(group->Steps, steps);
        QVERIFY(plan->Text().contains(QRegularExpression(QRegularExpression::escape(title) + " {2,}"
                                                         + QRegularExpression::escape(setting) + " {2,}")));
    }

    // Every physical jumper is drawn one way wherever it is shown, for every
    // combination of the settings the program's groups can have: in every
    // section of the plan's picture, in every popup's panel and on both
    // ports' blocks of the card's overview, and the section that sets it says
    // the same in words, naming it so that no two steps read alike. A
    // physical jumper is known by the card's markings; every one the groups'
    // panels draw is met.
    void everyJumperDrawnOneWayEverywhere()
    {
        QList<std::pair<TRadioPanel*, TComboBox*>> selectors;
        QSet<QString> places;
        qsizetype combinations = 1;
        for (const TBoardHighlight* group : app.form->BoardImage1->Groups()) {
            TRadioPanel* panel = group->RadioPanel();
            panel->Enter();
            auto* box = panel->findChild<TComboBox*>();
            QVERIFY2(box, qPrintable(panel->objectName()));
            selectors.append({panel, box});
            combinations *= box->count();
            for (const TCustomJumper* jumper : panel->findChildren<TCustomJumper*>())
                places << jumper->Markings().join('+');
        }
        for (qsizetype settings = 0; settings < combinations; ++settings) {
            qsizetype digits = settings;
            for (const auto& [panel, box] : selectors) {
                panel->Enter();
                box->ChooseItem(int(digits % box->count()));
                digits /= box->count();
            }
            const std::unique_ptr<TJumperPlan> plan = Plan();
            const TPlanDocument document(*plan);
            const QImage picture = document.Picture(1);
            const QImage overview = document.Overview(1);
            QMap<QString, QSet<QString>> seen; // by markings: every way it is drawn or said
            for (const TPlanGroup& group : plan->Groups()) {
                // No two steps of a section read the same.
                QCOMPARE(QSet<QString>(group.Steps.begin(), group.Steps.end()).size(), group.Steps.size());
                for (const TCustomJumper* jumper : group.Jumpers) {
                    const QString place = jumper->Markings().join('+');
                    const QRectF rect = document.PlaceOf(jumper, std::numeric_limits<qreal>::max()).Rect;
                    seen[place] << CapSeen(jumper, [&](QPoint point) { return JumperPixel(picture, rect, point, 1); });
                    const QImage shown = const_cast<TCustomJumper*>(jumper)->grab().toImage();
                    seen[place] << CapSeen(jumper, [&](QPoint point) { return shown.pixel(point); });
                    for (const QString& marking : jumper->Markings())
                        seen[place] << CapOnCard(overview, 1, jumper, marking);
                    if (!jumper->isEnabled())
                        continue;
                    const QString name = JumperPlace(jumper);
                    const auto step = std::find_if(group.Steps.begin(), group.Steps.end(), [&](const QString& s) {
                        return s.startsWith(name + ":") || s.startsWith(name + ", ");
                    });
                    QVERIFY2(step != group.Steps.end(), qPrintable(name));
                    seen[place] << CapSaid(jumper, *step);
                }
            }
            QCOMPARE(QSet<QString>(seen.keyBegin(), seen.keyEnd()), places);
            for (auto it = seen.begin(); it != seen.end(); ++it) {
                QVERIFY2(it.value().size() == 1,
                         qPrintable(QString("settings %1, %2: %3")
                                        .arg(settings)
                                        .arg(it.key(), QStringList(it.value().values()).join(", "))));
            }
        }
    }

    // A jumper that another section sets is faded, and the disc beside it
    // names that section, read back from the plan's picture.
    void fadedJumpersNameTheSectionThatSetsThem()
    {
        const std::unique_ptr<TJumperPlan> plan = Plan();
        const TPlanDocument document(*plan);
        constexpr qreal Scale = 4;
        const QImage picture = document.Picture(Scale);
        int faded = 0;
        for (const TPlanGroup& group : plan->Groups()) {
            for (const TCustomJumper* jumper : group.Jumpers) {
                const int setter = SectionHolding(*plan, jumper->Twin());
                if (setter == 0 || setter == group.Number)
                    continue;
                ++faded;
                const QRectF place = document.PlaceOf(jumper, std::numeric_limits<qreal>::max()).Rect;
                const int seen = NumberBeside(picture, place, Scale, int(plan->Groups().size()));
                QVERIFY2(seen == setter, qPrintable(QString("%1 in section %2: the disc says %3, set in %4")
                                                        .arg(jumper->objectName())
                                                        .arg(group.Number)
                                                        .arg(seen)
                                                        .arg(setter)));
            }
        }
        QVERIFY(faded > 0);
    }

    // The plan names a group's places in the card's order, whichever circle
    // the pointer came to first: the text, the picture and the PDF alike.
    void placesInTheCardsOrder()
    {
        TBoardHighlight* clockA = app.form->ClockA;
        TBoardHighlight* clockB = app.form->ClockB;
        app.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.form.get()));
        // The pointer comes from beside the circle, onto it.
        QTest::mouseMove(clockB, clockB->rect().center() - QPoint(clockB->width(), 0));
        QTest::mouseMove(clockB, clockB->rect().center());
        QTRY_VERIFY(clockB->Entered());
        QTest::mouseClick(clockB, Qt::LeftButton, {}, clockB->rect().center());
        QTRY_VERIFY(clockB->Active() && clockA->Active());
        // The group came to the front with port B's circle first.
        const QObjectList stacked = app.form->BoardImage1->children();
        QVERIFY(stacked.indexOf(clockB) < stacked.indexOf(clockA));
        const std::unique_ptr<TJumperPlan> plan = Plan();
        const TPlanGroup* clock = GroupTitled(*plan, "CLKX1/CLKX4");
        QVERIFY(clock);
        QCOMPARE(clock->Blocks, QStringList({"CLK A", "CLK B"}));
        QVERIFY2(plan->Text().contains("  CLK A, CLK B  "), qPrintable(plan->Text()));

        QTemporaryDir folder;
        const QString pdf = folder.filePath("plan.pdf");
        QString error;
        QVERIFY2(WritePlanFile(*plan, pdf, TPlanFormat::Pdf, &error), qPrintable(error));
        const QString text = RunCommand("pdftotext", {pdf, "-"}).out.simplified();
        const QString line = QString("On the card: CLK A, CLK B (ringed %1 on the photograph)").arg(clock->Number);
        QVERIFY2(text.contains(line), qPrintable(text));
    }

    void stepsGiveEachJumperItsCap_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("steps");
        // clang-format off
        QTest::newRow("German") << "de" << QStringList{
            "JP1 und JP2, Reihen 1-5: Steckbrücken auf Seite 422 stecken (Pins 2-3)",
            "AUTO A und AUTO B: Steckbrücken stecken",
            "RTS A und RTS B: Steckbrücken abziehen",
            "ECHO A und ECHO B: Steckbrücken stecken",
            "BIAS1 und BIAS2: Steckbrücken stecken",
            "BIAS3 und BIAS4: Steckbrücken stecken",
            "CLK A und CLK B: Steckbrücken auf Seite X1 stecken (Pins 1-2)",
            "TERM A und TERM B: Steckbrücken stecken"};
        QTest::newRow("French") << "fr" << QStringList{
            "JP1 et JP2, rangées 1-5\u00a0: mettre les cavaliers côté 422 (broches 2-3)",
            "AUTO A et AUTO B\u00a0: mettre les cavaliers",
            "RTS A et RTS B\u00a0: retirer les cavaliers",
            "ECHO A et ECHO B\u00a0: mettre les cavaliers",
            "BIAS1 et BIAS2\u00a0: mettre les cavaliers",
            "BIAS3 et BIAS4\u00a0: mettre les cavaliers",
            "CLK A et CLK B\u00a0: mettre les cavaliers côté X1 (broches 1-2)",
            "TERM A et TERM B\u00a0: mettre les cavaliers"};
        // clang-format on
    }

    // A step that names two of the card's jumpers puts a cap on each, in
    // every language: "AUTO A und AUTO B: Steckbrücke stecken" reads as one
    // cap across both. The text, the picture and the PDF take the same steps.
    void stepsGiveEachJumperItsCap()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, steps);
        app.Stop();
        const QList<QTranslator*> translators = InstallTranslators(*qApp, {language});
        const auto english = qScopeGuard([&] { qDeleteAll(translators); });
        QVERIFY(!translators.isEmpty());
        QVERIFY(app.Start());
        const std::unique_ptr<TJumperPlan> plan = Plan();
        QStringList planned;
        for (const TPlanGroup& group : plan->Groups())
            planned << group.Steps;
        QCOMPARE(planned, steps);

        QTemporaryDir folder;
        const QString pdf = folder.filePath("plan.pdf");
        QString error;
        QVERIFY2(WritePlanFile(*plan, pdf, TPlanFormat::Pdf, &error), qPrintable(error));
        const QString text = RunCommand("pdftotext", {"-layout", pdf, "-"}).out.simplified();
        for (const QString& step : steps) {
            QVERIFY2(plan->Text().contains(step), qPrintable(step));
            QVERIFY2(text.contains(step.simplified()), qPrintable(step));
        }
    }

    // The picture and the PDF draw the caps where the plan says: the AUTO
    // jumper closed, the RTS jumper open, the clock's cap on its X1 side.
    void paperShowsTheCaps()
    {
        const std::unique_ptr<TJumperPlan> plan = Plan();
        const TPlanDocument document(*plan);
        struct Probe {
            const QWidget* jumper;
            QPoint point; // in the jumper's pixels
            QRgb colour;
        };
        const QList<Probe> probes = {{app.form->AutoJumper, {17, 3}, Maroon},
                                     {app.form->RTSJumper, {17, 9}, Grey},
                                     {app.form->ClockJumper, {5, 3}, Maroon},
                                     {app.form->ClockJumper, {38, 9}, Grey}};

        const QImage picture = document.Picture(2);
        for (const Probe& probe : probes) {
            const auto place =
                document.PlaceOf(static_cast<const TCustomJumper*>(probe.jumper), std::numeric_limits<qreal>::max());
            QCOMPARE(place.Page, 0);
            QCOMPARE(QColor(JumperPixel(picture, place.Rect, probe.point, 2)), QColor(probe.colour));
        }

        QTemporaryDir folder;
        const QString pdf = folder.filePath("plan.pdf");
        QString error;
        QVERIFY2(WritePlanFile(*plan, pdf, TPlanFormat::Pdf, &error), qPrintable(error));
        // Searchable text: every group with its setting and every step.
        const QString text = RunCommand("pdftotext", {"-layout", pdf, "-"}).out.simplified();
        for (const TPlanGroup& group : plan->Groups()) {
            QVERIFY2(
                text.contains(QString::number(group.Number) + ". " + group.Title + ": " + plan->SettingText(group)),
                qPrintable(group.Title));
            for (const QString& step : group.Steps)
                QVERIFY2(text.contains(step), qPrintable(step));
        }
        // The page size in points, from "Page size: 595 x 842 pts (A4)".
        const QRegularExpressionMatch size =
            QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(RunCommand("pdfinfo", {pdf}).out);
        QVERIFY(size.hasMatch());
        const qreal width = size.captured(1).toDouble();

        // The overview is the one picture, drawn for the PDF's 300 dots per
        // inch: as many pixels as the page gives the photograph (to the
        // page's whole pixels), not the photograph scaled; the jumpers are
        // shapes, not pictures.
        const QStringList images = RunCommand("pdfimages", {"-list", pdf}).out.split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), 1);
        const qreal dots = 300.0 / 72.0 * width / TPlanDocument::LayoutWidth; // per layout pixel
        const QStringList overviewSize = images.first().simplified().split(' ').mid(3, 2);
        QVERIFY2(qAbs(overviewSize.value(0).toInt() - 600 * dots) <= 2
                     && qAbs(overviewSize.value(1).toInt() - 451 * dots) <= 2,
                 qPrintable(overviewSize.join(" x ")));
        const qreal pageHeight = TPlanDocument::LayoutWidth * size.captured(2).toDouble() / width;
        const qreal scale = 144.0 / 72.0 * width / TPlanDocument::LayoutWidth;
        for (const Probe& probe : probes) {
            const auto place = document.PlaceOf(static_cast<const TCustomJumper*>(probe.jumper), pageHeight);
            const QString page = QString::number(place.Page + 1);
            const QString prefix = folder.filePath("page");
            RunCommand("pdftoppm", {"-r", "144", "-f", page, "-l", page, "-singlefile", "-png", pdf, prefix});
            const QImage rendered(prefix + ".png");
            QVERIFY(!rendered.isNull());
            const QColor got(JumperPixel(rendered, place.Rect, probe.point, scale));
            const QColor want(probe.colour);
            QVERIFY2(qAbs(got.red() - want.red()) <= 8 && qAbs(got.green() - want.green()) <= 8
                         && qAbs(got.blue() - want.blue()) <= 8,
                     qPrintable(QString("%1 at %2,%3: %4")
                                    .arg(probe.jumper->objectName())
                                    .arg(probe.point.x())
                                    .arg(probe.point.y())
                                    .arg(got.name())));
        }
    }

    // Each group's number stands beside each of its rings on the overview:
    // on no name or number the card prints beside its blocks, clear of the
    // other numbers, nearer to its own ring than to any other group's, and
    // drawn there.
    void numbersStandBesideTheirRings()
    {
        const std::unique_ptr<TJumperPlan> plan = Plan();
        const TPlanDocument document(*plan);
        const QList<TPlanDocument::TBadge> badges = document.Badges();
        QList<const TBoardHighlight*> circles;
        for (const TPlanGroup& group : plan->Groups())
            circles << group.Circles;
        QCOMPARE(badges.size(), circles.size());
        constexpr qreal Scale = 4;
        const QImage overview = document.Overview(Scale);
        for (const TPlanDocument::TBadge& badge : badges) {
            const QString name = badge.Circle->Marking();
            QVERIFY2(QRectF(0, 0, 600, 451).contains(badge.Place), qPrintable(name));
            for (const TPrintedMarking& marking : PlaceMarkings() + PinMarkings()) {
                QVERIFY2(!badge.Place.intersects(marking.Bounds()),
                         qPrintable(QString("%1's number hides %2").arg(name, marking.Text)));
            }
            const qreal own = RingDistance(badge.Place.center(), badge.Circle->geometry());
            for (const TPlanDocument::TBadge& other : badges) {
                QVERIFY2(&other == &badge || !other.Place.intersects(badge.Place),
                         qPrintable(QString("%1's number meets %2's").arg(name, other.Circle->Marking())));
                if (other.Number != badge.Number) {
                    QVERIFY2(RingDistance(badge.Place.center(), other.Circle->geometry()) > own,
                             qPrintable(QString("%1's number stands nearer %2").arg(name, other.Circle->Marking())));
                }
            }
            QCOMPARE(NumberAt(overview, badge.Place, Scale, int(plan->Groups().size())), badge.Number);
        }
    }
};

QTEST_MAIN(JumperPlanTest)
#include "tst_JumperPlan.moc"
