#include "MTEOGUI_ClimateViewWidget.h"
#include "ui_MTEOGUI_ClimateViewWidget.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QEvent>
#include <QFrame>
#include <QPalette>
#include <QPen>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>
#include <qwt_text_label.h>

#include <QtVela_Locale.h>
#include <QtVela_UnitText.h>

#include "MTEOGUI_StationInformation.h"

namespace MTEOGUI {

namespace {

typedef MTEO::ClimateDataLoader CDL;

/*! The title of a time axis in days. */
QwtText timeAxisTitle() {
	QwtText title(ClimateViewWidget::tr("Time [d]"));
	QFont font = title.font();
	font.setPointSize(10);
	title.setFont(font);
	return title;
}

} // namespace


ClimateViewWidget::ClimateViewWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ClimateViewWidget)
{
	m_curves.fill(nullptr);
	m_ui->setupUi(this);
	m_ui->labelMeanTemperature->clear();
	m_ui->labelRainLoad->clear();
	m_timeDays.m_unit.set("d");

	QwtPlot * const plots[] = {m_ui->widgetChartTemperature, m_ui->widgetChartRelativeHumidity,
		m_ui->widgetChartShortwaveRadiation, m_ui->widgetChartLongwaveRadiation, m_ui->widgetChartRain};
	const QString titles[] = {tr("Temperature [C]"), tr("Relative Humidity [%]"), tr("Shortwave Radiation [W/m2]"),
		tr("Longwave Counter Radiation [W/m2]"), tr("Rain flow density [L/m2h]")};
	for (int i = 0; i < 5; ++i) {
		QwtPlot * plot = plots[i];
		plot->setVisible(false);
		setPlotWidget(plot);
		plot->setAxisTitle(QwtPlot::xBottom, timeAxisTitle());
		// a year in steps of 100 days: the day labels stand apart also in a narrow preview
		plot->setAxisMaxMajor(QwtPlot::xBottom, 4);
		// a unit in the title stays whole where the title wraps
		const QString titleText = QtVela::withWholeUnits(titles[i]);
		if (plot == m_ui->widgetChartTemperature) {
			QwtText title(titleText);
			QFont font = title.font();
			font.setPointSize(14);
			font.setBold(true);
			title.setFont(font);
			// wrapped as the other titles where the chart is narrow
			title.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
			plot->setTitle(title);
		}
		else {
			plot->setTitle(titleText);
		}
	}
	createCurve(m_ui->widgetChartTemperature, CDL::Temperature, tr("Temperature"), QColor(QStringLiteral("#ee0000")));
	createCurve(m_ui->widgetChartRelativeHumidity, CDL::RelativeHumidity, tr("relative Humidity"),
				QColor(QStringLiteral("#81b0f7")));
	createCurve(m_ui->widgetChartShortwaveRadiation, CDL::SWRadiationDirect, tr("direct Radiation"), QColor(255, 204, 0));
	createCurve(m_ui->widgetChartShortwaveRadiation, CDL::SWRadiationDiffuse, tr("diffuse Radiation"), QColor(255, 230, 0));
	createCurve(m_ui->widgetChartLongwaveRadiation, CDL::LWRadiationSkyEmission, tr("Longwave counter radiation"),
				QColor(QStringLiteral("#8d1fd2")));
	createCurve(m_ui->widgetChartRain, CDL::RainFluxHorizontal, tr("Rain"), QColor(QStringLiteral("#1010b6")));

	// Each chart keeps the height at which the labels of its value axis stand apart (up to
	// eight of them, one and a quarter lines each): squeezed into a low window the five charts
	// printed their labels over each other. Below that the scroll area scrolls.
	for (QwtPlot * plot : plots) {
		const int lineHeight = QFontMetrics(plot->axisFont(QwtPlot::yLeft)).height();
		plot->canvas()->setMinimumHeight(10 * lineHeight);
		plot->setMinimumHeight(std::max(plot->minimumHeight(), plot->minimumSizeHint().height()));
		m_oneLineMinimumHeights[plot] = plot->minimumHeight();
		plot->installEventFilter(this);
	}
}


bool ClimateViewWidget::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() == QEvent::Resize) {
		QwtPlot * plot = qobject_cast<QwtPlot *>(watched);
		const auto base = m_oneLineMinimumHeights.find(plot);
		if (plot != nullptr && base != m_oneLineMinimumHeights.end()) {
			const QwtTextLabel * title = plot->titleLabel();
			// (a change of the height alone finds the same height again)
			const int wrapped = title->heightForWidth(plot->width()) - title->sizeHint().height();
			// the chart's own least height counts its axes as they are labelled now
			const int needed = std::max(base->second + std::max(0, wrapped), plot->minimumSizeHint().height());
			if (plot->minimumHeight() != needed)
				plot->setMinimumHeight(needed);
		}
	}
	return QWidget::eventFilter(watched, event);
}


ClimateViewWidget::~ClimateViewWidget() = default;


QSize ClimateViewWidget::sizeHint() const {
	const QSize hint = QWidget::sizeHint();
	return QSize(std::max(hint.width(), PREFERRED_WIDTH), hint.height());
}


void ClimateViewWidget::setPlotWidget(QwtPlot * plot) {
	QwtPlotCanvas * canvas = new QwtPlotCanvas;
	QPalette palette = canvas->palette();
	palette.setColor(QPalette::Window, Qt::white);
	canvas->setPalette(palette);
	canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
	canvas->setLineWidth(1);
	plot->setCanvas(canvas);
	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->setMajorPen(QPen(Qt::DotLine));
	grid->attach(plot);
}


void ClimateViewWidget::createCurve(QwtPlot * plot, CDL::ClimateQuantity q, const QString & title, const QColor & color) {
	m_values[q].m_unit.set(CDL::DEFAULT_UNITS[q]);
	QwtPlotCurve * curve = new QwtPlotCurve(title);
	curve->setTitle(title);
	curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
	curve->setPen(QPen(QBrush(color), 2, Qt::SolidLine));
	curve->attach(plot);
	m_curves[q] = curve;
}


void ClimateViewWidget::setClimate(const StationInformation & station) {
	const QString file = station.m_fileInfo.absoluteFilePath();
	if (file == m_currentFile)
		return;
	m_currentFile = file;

	const CDL & loader = station.loader();
	QwtPlot * const plots[] = {m_ui->widgetChartTemperature, m_ui->widgetChartRelativeHumidity,
		m_ui->widgetChartShortwaveRadiation, m_ui->widgetChartLongwaveRadiation, m_ui->widgetChartRain};

	// time axis in days
	m_timeDays.m_data.clear();
	if (loader.m_timePoints.empty()) {
		// one cyclic year of hourly values, each at the end of its hour
		m_timeDays.m_data.resize(CDL::HOURS_PER_YEAR);
		for (unsigned int i = 0; i < CDL::HOURS_PER_YEAR; ++i)
			m_timeDays.m_data[i] = (i + 1) / 24.0;
		for (QwtPlot * plot : plots)
			plot->setAxisScale(QwtPlot::xBottom, 0, 365);
	}
	else {
		m_timeDays.m_data = loader.m_timePoints;
		for (double & t : m_timeDays.m_data)
			t /= 86400;
	}

	std::array<bool, CDL::NUM_ClimateQuantity> shown;
	for (unsigned int q = 0; q < CDL::NUM_ClimateQuantity; ++q)
		shown[q] = (station.hasData() || q == CDL::RelativeHumidity) && loader.m_checkBits[q] == 0;

	for (QwtPlot * plot : plots) {
		plot->setVisible(true);
		for (unsigned int q = 0; q < CDL::NUM_ClimateQuantity; ++q) {
			QwtPlotCurve * curve = m_curves[q];
			if (curve == nullptr || curve->plot() != plot)
				continue;
			if (shown[q]) {
				m_values[q].m_data = loader.m_data[q];
				// a column shorter than the time axis is drawn as far as it goes
				const std::size_t n = std::min(m_values[q].m_data.size(), m_timeDays.m_data.size());
				curve->setRawSamples(m_timeDays.m_data.data(), m_values[q].m_data.data(), static_cast<int>(n));
			}
			else {
				curve->setRawSamples(static_cast<const double *>(nullptr), static_cast<const double *>(nullptr), 0);
				m_values[q].m_data.clear();
			}
		}
		plot->replot();
	}

	const std::vector<double> & t = m_timeDays.m_data;

	// time-weighted mean temperature (trapezoid rule); fewer than two time values have none
	QString meanText = QStringLiteral("---");
	if (t.size() >= 2) {
		double mean = 0;
		if (shown[CDL::Temperature]) {
			const std::vector<double> & T = loader.m_data[CDL::Temperature];
			const std::size_t n = std::min(T.size(), t.size());
			double sum = 0;
			double span = 0;
			for (std::size_t i = 1; i < n; ++i) {
				const double dt = t[i] - t[i - 1];
				sum += 0.5 * (T[i - 1] + T[i]) * dt;
				span += dt;
			}
			mean = sum / span;
		}
		// in the program's number format, as the location's coordinates beside it
		if (std::isfinite(mean))
			meanText = QtVela::Locale().toString(mean, 'f', 2);
	}
	// the unit as the language writes it ("°C" in German)
	m_ui->labelMeanTemperature->setText(tr("%1 C").arg(meanText));

	// annual rain load: l/m2h integrated over the hours
	double rain = 0;
	if (shown[CDL::RainFluxHorizontal]) {
		const std::vector<double> & r = loader.m_data[CDL::RainFluxHorizontal];
		const std::size_t n = std::min(r.size(), t.size());
		for (std::size_t i = 1; i < n; ++i)
			rain += 0.5 * (r[i - 1] + r[i]) * (t[i] - t[i - 1]) * 24;
	}
	m_ui->labelRainLoad->setText(tr("%1 l/m2a").arg(QtVela::Locale().toString(rain, 'f', 0)));
	updateLeastWidth();
}


void ClimateViewWidget::setLeastWidth(int width) {
	m_leastWidth = width;
	updateLeastWidth();
}


void ClimateViewWidget::updateLeastWidth() {
	// the layout's least width is that of the caption and value rows: never less, or a layout
	// that squeezes the preview to the given width would cut the captions
	setMinimumWidth(std::max(m_leastWidth, layout()->minimumSize().width()));
}

} // namespace MTEOGUI
