#include <string>
#include <vector>

#include <QFile>
#include <QMetaType>
#include <QObject>

#include <gtest/gtest.h>

#include "ClimateDatabaseFixture.h"
#include "HyrClimateFileInfo.h"
#include "TestHelpers.h"

namespace {

using MTEO::ClimateDataLoader;

class ClimateFileInfo : public test::ClimateDatabaseFixture {};

/*! The five availability tests in the order temperature, humidity, short-wave, long-wave, rain. */
std::vector<bool> availability(const HyrClimateFileInfo & info) {
	return { info.hasTemperature(), info.hasRelativeHumidity(), info.hasShortWaveRadiation(), info.hasLongWaveRadiation(),
			 info.hasDrivingRain() };
}

const std::array<int, 9> ALL_ONE = {{ 1, 1, 1, 1, 1, 1, 1, 1, 1 }};
const std::array<int, 9> ALL_ZERO = {{ 0, 0, 0, 0, 0, 0, 0, 0, 0 }};

} // namespace


TEST_F(ClimateFileInfo, DefaultsConstructorAndClear) {
	const HyrClimateFileInfo info;
	EXPECT_EQ(info.m_databaseKind, 2);
	EXPECT_EQ(info.m_longitude, 13.737);
	EXPECT_EQ(info.m_latitude, 51.05);
	EXPECT_EQ(info.m_elevation, 0);
	EXPECT_EQ(info.m_timeZone, 1);
	EXPECT_EQ(info.m_dataStatus, ALL_ONE);
	EXPECT_TRUE(info.m_name.isEmpty());
	EXPECT_TRUE(info.m_fileName.isEmpty());
	EXPECT_TRUE(info.m_fileInfo.filePath().isEmpty());
	EXPECT_EQ(availability(info), std::vector<bool>(5, false));

	HyrClimateFileInfo named("Berlin", "Berlin.x.c6b", 1);
	EXPECT_EQ(named.m_name, "Berlin");
	EXPECT_EQ(named.m_fileName, "Berlin.x.c6b");
	EXPECT_EQ(named.m_databaseKind, 1);
	EXPECT_EQ(named.m_latitude, 51.05);
	named.m_categories = QStringList{ "A" };
	named.m_dataStatus.fill(0);
	named.clear();
	EXPECT_EQ(named.m_databaseKind, 2);
	EXPECT_TRUE(named.m_name.isEmpty());
	EXPECT_TRUE(named.m_categories.isEmpty());
	EXPECT_EQ(named.m_dataStatus, ALL_ONE);
}


TEST_F(ClimateFileInfo, WholeAndHeaderOnlyRead) {
	const QString path = databaseFile("Berlin.x.c6b");
	test::writeC6b(path, test::constantYear());

	HyrClimateFileInfo info("Berlin", "Berlin.x.c6b", 0);
	info.readInfo(QFileInfo(path), true, false);
	EXPECT_EQ(info.m_name, "Berlin");
	EXPECT_EQ(info.m_fileName, "Berlin.x.c6b");
	EXPECT_EQ(info.m_fileInfo.absoluteFilePath(), path);
	EXPECT_EQ(info.m_dataStatus, ALL_ZERO);
	EXPECT_EQ(availability(info), std::vector<bool>(5, true));
	EXPECT_EQ(info.m_city, "Berlin");
	EXPECT_EQ(info.m_country, "Germany");
	EXPECT_EQ(info.m_source, "Test source");
	EXPECT_EQ(info.m_comment, "Constant year");
	EXPECT_EQ(info.m_longitude, 13.4);
	EXPECT_EQ(info.m_latitude, 52.5);
	EXPECT_EQ(info.m_elevation, 34);
	EXPECT_EQ(info.m_timeZone, 1);
	EXPECT_EQ(info.m_dataPeriodText, "One year, cyclic use.");
	ASSERT_EQ(info.m_climateData.m_data[ClimateDataLoader::RainFluxHorizontal].size(), 8760u);
	EXPECT_EQ(info.m_climateData.m_data[ClimateDataLoader::GasPressure][100], 101325);

	// the header only: the location, but every status 1 whatever the file holds
	HyrClimateFileInfo header;
	header.readInfo(QFileInfo(path), false, true);
	EXPECT_EQ(header.m_dataStatus, ALL_ONE);
	EXPECT_EQ(availability(header), std::vector<bool>(5, false));
	EXPECT_EQ(header.m_city, "Berlin");
	EXPECT_EQ(header.m_latitude, 52.5);
	EXPECT_TRUE(header.m_name.isEmpty());

	// a component with missing values has bit 2, one out of its plausible range bit 4 (a direct
	// radiation above 1500 W/m2, possible but implausible), an all-zero one bit 1
	ClimateDataLoader gaps = test::constantYear();
	gaps.m_data[ClimateDataLoader::Temperature][5] = -9999;
	gaps.m_data[ClimateDataLoader::SWRadiationDirect][7] = 2000;
	gaps.m_data[ClimateDataLoader::LWRadiationSkyEmission].assign(8760, 0);
	const QString gapsPath = databaseFile("gaps.c6b");
	test::writeC6b(gapsPath, gaps);
	info.readInfo(QFileInfo(gapsPath), true, false);
	EXPECT_EQ(info.m_dataStatus, (std::array<int, 9>{{ 2, 0, 4, 0, 0, 0, 1, 0, 0 }}));
	// temperature with a gap, short-wave radiation out of range, long-wave radiation all zero
	EXPECT_EQ(availability(info), (std::vector<bool>{ false, true, false, false, true }));
}


TEST_F(ClimateFileInfo, SameFileIsNotReadTwiceOtherFilesAlways) {
	const QString path = databaseFile("a.c6b");
	test::writeC6b(path, test::constantYear());
	HyrClimateFileInfo info;
	info.readInfo(QFileInfo(path), true, false);

	// other data in the same file: the loaded data stay, texts and status are refreshed from them
	ClimateDataLoader other = test::constantYear();
	other.m_data[ClimateDataLoader::Temperature].assign(8760, 20);
	other.m_city = "en:Hamburg";
	test::writeC6b(path, other);
	info.m_city.clear();
	info.m_dataStatus.fill(7);
	info.readInfo(QFileInfo(path), true, false);
	EXPECT_EQ(info.m_climateData.m_data[ClimateDataLoader::Temperature][0], 10);
	EXPECT_EQ(info.m_city, "Berlin");
	EXPECT_EQ(info.m_dataStatus, ALL_ZERO);

	// a different file is always read
	const QString second = databaseFile("b.c6b");
	test::writeC6b(second, other);
	info.readInfo(QFileInfo(second), true, false);
	EXPECT_EQ(info.m_fileName, "b.c6b");
	EXPECT_EQ(info.m_climateData.m_data[ClimateDataLoader::Temperature][0], 20);
	EXPECT_EQ(info.m_city, "Hamburg");

	// a header-only read of a file leaves no data of the file read before: the next whole read of
	// it reads its own data
	info.readInfo(QFileInfo(path), false, false);
	info.readInfo(QFileInfo(path), true, false);
	EXPECT_EQ(info.m_climateData.m_data[ClimateDataLoader::Temperature][0], 20);
	EXPECT_EQ(info.m_city, "Hamburg");
}


TEST_F(ClimateFileInfo, CityAndCountryInTheUserLanguage) {
	struct Case {
		const char *	m_city;
		const char *	m_country;
		const char *	m_langId;
		const char *	m_shownCity;
		const char *	m_shownCountry;
	};
	const Case cases[] = {
		{ "en:Munich|de:München", "en:Munich|de:München", "de", "München", "München" },
		{ "en:Munich|de:München", "en:Munich|de:München", "en", "Munich", "Munich" },
		// only English: shown for every language
		{ "en:Berlin", "en:Berlin", "de", "Berlin", "Berlin" },
		// neither the language nor English
		{ "fr:Paris", "fr:Paris", "de", "", "" },
		// a plain text without language tags
		{ "Potsdam", "Potsdam", "de", "Potsdam", "Potsdam" },
		// a country's code (as EPW files give it) or English name by the country's name in the
		// language, as the wizard's station text and the climate views show it
		{ "De Bilt", "NLD", "de", "De Bilt", "Niederlande" },
		{ "De Bilt", "NLD", "en", "De Bilt", "Netherlands" },
		{ "Miami", "USA", "de", "Miami", "Vereinigte Staaten" },
		{ "De Bilt", "en:Netherlands", "de", "De Bilt", "Niederlande" },
		{ "X", "XYZ", "de", "X", "XYZ" },				// no code of the country table
	};
	const QString path = databaseFile("city.c6b");
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_city) + " / " + c.m_country + " / " + c.m_langId);
		ClimateDataLoader data = test::constantYear();
		data.m_city = c.m_city;
		data.m_country = c.m_country;
		test::writeC6b(path, data);
		settings().m_langId = c.m_langId;
		HyrClimateFileInfo info;
		info.readInfo(QFileInfo(path), false, false);
		EXPECT_EQ(info.m_city.toStdString(), c.m_shownCity);
		EXPECT_EQ(info.m_country.toStdString(), c.m_shownCountry);
	}
}


TEST_F(ClimateFileInfo, DataPeriodText) {
	// 1059 daily points spanning 2.9 years of 365 days: (2.9 * 365 d) / 365 d cut to 2
	const double span = 2.9 * 365 * 86400;
	const unsigned int count = 1059;
	const QString longPath = databaseFile("long.c6b");
	test::writeC6b(longPath, test::constantSeries(count, span / (count - 1)));
	// 100 days from 0: usable cyclically
	const QString shortPath = databaseFile("short.c6b");
	test::writeC6b(shortPath, test::constantSeries(101, 86400));
	const QString hourlyPath = databaseFile("hourly.c6b");
	test::writeC6b(hourlyPath, test::constantYear());

	const struct {
		QString		m_path;
		const char *m_text;
	} cases[] = {
		{ longPath, "2 years, non-cyclic use." },
		{ shortPath, "One year, cyclic use." },
		{ hourlyPath, "One year, cyclic use." },
	};
	for (const auto & c : cases) {
		HyrClimateFileInfo info;
		info.readInfo(QFileInfo(c.m_path), true, false);
		EXPECT_EQ(info.m_dataPeriodText.toStdString(), c.m_text) << c.m_path.toStdString();
	}
}


TEST_F(ClimateFileInfo, UnreadableFileThrowsAndForgetsTheFile) {
	const QString good = databaseFile("good.c6b");
	test::writeC6b(good, test::constantYear());
	const QString unsupported = databaseFile("data.txt");
	ASSERT_TRUE(test::writeText(unsupported, "no climate data\n"));
	// a binary climate file cut after its first bytes
	const QString truncated = databaseFile("truncated.c6b");
	ASSERT_TRUE(test::writeText(truncated, test::fileBytes(good).left(40)));

	for (const QString & path : { unsupported, truncated }) {
		SCOPED_TRACE(path.toStdString());
		HyrClimateFileInfo info("good", "good.c6b", 1);
		info.m_categories = QStringList{ "A", "B" };
		info.readInfo(QFileInfo(good), true, false);
		info.m_name = "kept?";
		std::string location;
		const std::string message = test::exceptionText([&]() { info.readInfo(QFileInfo(path), true, false); }, &location);
		EXPECT_EQ(message, "Could not read climate file");
		EXPECT_EQ(location, "[HyrClimateFileInfo::readInfo]");
		EXPECT_TRUE(info.m_fileInfo.filePath().isEmpty());
		EXPECT_TRUE(info.m_name.isEmpty());
		EXPECT_TRUE(info.m_fileName.isEmpty());
		EXPECT_EQ(info.m_databaseKind, 1);
		EXPECT_EQ(info.m_categories, QStringList({ "A", "B" }));
		// what was read before stays
		EXPECT_EQ(info.m_dataStatus, ALL_ZERO);
		EXPECT_EQ(info.m_city, "Berlin");
		EXPECT_EQ(info.m_climateData.m_data[ClimateDataLoader::Temperature].size(), 8760u);
	}
}


namespace {

/*! Receives descriptions through a connection made by signature text. */
class InfoReceiver : public QObject {
	Q_OBJECT
public:
	QList<HyrClimateFileInfo> m_received;
signals:
	void send(HyrClimateFileInfo info);
public slots:
	void receive(HyrClimateFileInfo info) { m_received << info; }
};

} // namespace


TEST_F(ClimateFileInfo, PassesThroughSignalsByValue) {
	EXPECT_TRUE(QMetaType::fromName("HyrClimateFileInfo").isValid());
	InfoReceiver receiver;
	// a queued connection copies the argument through the meta-type system
	ASSERT_TRUE(QObject::connect(&receiver, SIGNAL(send(HyrClimateFileInfo)), &receiver,
								 SLOT(receive(HyrClimateFileInfo)), Qt::QueuedConnection));
	const QString path = databaseFile("Berlin.c6b");
	test::writeC6b(path, test::constantYear());
	HyrClimateFileInfo info("Berlin", "Berlin.c6b", 0);
	info.readInfo(QFileInfo(path), true, false);
	emit receiver.send(info);
	info.clear();
	QCoreApplication::processEvents();
	ASSERT_EQ(receiver.m_received.size(), 1);
	EXPECT_EQ(receiver.m_received.front().m_name, "Berlin");
	EXPECT_EQ(receiver.m_received.front().m_climateData.m_data[ClimateDataLoader::WindDirection][3], 180);
}

#include "test_HyrClimateFileInfo.moc"
