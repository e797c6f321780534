// The evaluation operations of prepared material functions run for every element at every model
// evaluation: they must not allocate. This program replaces the global operator new to count.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <MM_AirTransport.h>
#include <MM_Material.h>
#include <MM_MoistureStorage.h>
#include <MM_MoistureTransport.h>
#include <MM_ThermalTransport.h>

#include "MaterialTestHelpers.h"
#include "TestMessageCapture.h"

namespace {
// Counts the calls of the operator new below from program start. The tests use the difference of
// two readings, never the value itself. It is atomic since any thread may allocate, and its
// constant initial value is in place before any start-up code allocates.
std::atomic<unsigned long> allocations{0};
}

// The default array and nothrow forms of operator new call this one, so a std::vector's buffer is
// counted too. A request for 0 bytes asks malloc for 1, because malloc(0) may return null, which
// would look like a failure here.
void * operator new(std::size_t size) {
	++allocations;
	if (void * p = std::malloc(size == 0 ? 1 : size))
		return p;
	// This form of operator new must not return null: callers use the pointer without a check.
	throw std::bad_alloc();
}

// Memory from the malloc above has to go back through free, so the matching delete is replaced
// together with new. Null is allowed and does nothing.
void operator delete(void * p) noexcept {
	std::free(p);
}

// Compilers may call this sized form instead of the plain one; the size is not needed.
void operator delete(void * p, std::size_t) noexcept {
	std::free(p);
}


namespace {

// Also the fineness of the sweeps: the loops use i / CALLS as a fraction from 0 to just below 1.
const unsigned int CALLS = 100000;

/*! A prepared material: retention curve (with or without reverse table, or sorption isotherm),
	liquid transport from lgKl or lgDl and vapour transport from lgKv, mew(RH) or MEW; with the
	table look-ups of a material's preparation.
*/
MM::Material preparedMaterial(const std::string & storage, const std::string & transport) {
	// Parameters and function texts have to be in the material before the preparation, which reads
	// them through the pointer to m.
	MM::Material m = test::materialWithStorage(0.3, storage);
	test::setStorage(m, MM::Material::THETA_POR, 0.4);
	test::setTransport(m, MM::Material::MEW, 10);
	m.m_moistureTransport[MM::MD_U].read(transport);
	// Takes the messages of the preparation, so that a capture opened later by the test holds
	// those of the evaluations alone.
	test::MessageCapture quiet;
	m.m_moistureStorage.prepareCalculation(&m, true);
	m.m_moistureTransport[MM::MD_U].prepareCalculation(&m, MM::MD_U);
	// Comes last, since the look-ups are made from the prepared functions.
	m.buildLookups();
	return m;
}

/*! Allocations of CALLS calls of each evaluation on the prepared material, over water contents
	and pressures across the whole range (seeds of the iteration 1 % away from the answer).
*/
unsigned long allocationsOfEvaluations(const MM::Material & m) {
	const MM::MoistureStorage & s = m.m_moistureStorage;
	const MM::MoistureTransport & t = m.m_moistureTransport[MM::MD_U];
	const bool liquidFromKl = t.m_liquidFunctionType == MM::MoistureTransport::LFT_KL;
	double sum = 0;
	const unsigned long before = allocations;
	for (unsigned int i = 0; i < CALLS; ++i) {
		// Equal steps of the exponent: i = 0 gives -1 Pa, i = 50000 gives -10^5.5, about -316000
		// Pa, and the last step stays just short of -10^11 Pa.
		const double pl = -std::pow(10.0, 11.0 * i / CALLS);
		const double theta = s.Thetal_pl(pl, 293.15);
		sum += theta;
		// Goes back from the water content just found; for pl = -1000 the seed is -1010, so an
		// iteration has some way to go.
		sum += s.pl_Thetal(theta, 293.15, pl * 1.01);
		const double psi = t.Psi_Thetal(theta);
		sum += psi;
		// With a Kl table the water content is enough. Otherwise the longer overload is called,
		// which also takes the pressure, psi and the material.
		sum += liquidFromKl ? t.Kl_Thetal(theta) : t.Kl_Thetal(theta, pl, psi, &m);
		sum += t.Kv_Thetal(theta, 0.5 + 0.4 * i / CALLS);
	}
	// Read before the EXPECT below, whose own work must not be counted.
	const unsigned long count = allocations - before;
	// Using the sum keeps the compiler from dropping the calls, and one NaN or infinite result
	// would show in it.
	EXPECT_TRUE(std::isfinite(sum));
	return count;
}

} // namespace


TEST(EvaluationAllocations, MoistureFunctionsAllocateNothing) {
	{	// the counter sees allocations
		const unsigned long before = allocations;
		std::unique_ptr<std::vector<double> > v(new std::vector<double>(10, 1.0));
		// Two at least: the vector object and its buffer of ten doubles. Without this check a
		// replacement that is not in effect would let every zero count pass.
		EXPECT_GE(allocations - before, 2u);
		EXPECT_EQ((*v)[9], 1.0);
	}
	const std::string MRC = test::function("Theta_l(pC)_de", "0 2 4 6 8 10 12", "0.3 0.28 0.2 0.1 0.03 0.005 0");
	// The points of MRC with the axes swapped and the order reversed, as x has to increase: pC 12
	// at water content 0 down to pC 0 at 0.3.
	const std::string RMRC = test::function("pC(Theta_l)_de", "0 0.005 0.03 0.1 0.2 0.28 0.3", "12 10 8 6 4 2 0");
	const std::string ISOTHERM = test::function("Theta_l(RH)", "0 0.5 0.9 0.99 1", "0 0.01 0.03 0.1 0.3");
	const std::string KL = test::function("lgKl(Theta_l)", "0 0.1 0.2 0.3", "-14 -12 -10 -8");
	const std::string DL = test::function("lgDl(Theta_l)", "0 0.1 0.2 0.3", "-11 -10 -9 -8");
	const std::string KV = test::function("lgKv(Theta_l)", "0 0.4", "-10.8 -14");
	const std::string MEW_RH = test::function("mew(RH)", "0 1", "10 20");
	struct Case {
		const char *	name;
		std::string		storage, transport;
	};
	// The first case has no reverse table, so the pressure must be iterated, and no vapour
	// function, so the constant MEW of 10 applies.
	const Case cases[] = {
		{ "secant iteration, Kl, constant mew", MRC, KL },
		{ "reverse table, Dl, lgKv", MRC + RMRC, DL + KV },
		{ "sorption isotherm, Kl, mew(RH)", ISOTHERM, KL + MEW_RH },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const MM::Material m = preparedMaterial(c.storage, c.transport);
		// A function type of none would make a count of zero meaningless, so these stop the test
		// first.
		ASSERT_NE(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_NONE);
		ASSERT_NE(m.m_moistureTransport[MM::MD_U].m_liquidFunctionType, MM::MoistureTransport::LFT_NONE);
		ASSERT_NE(m.m_moistureTransport[MM::MD_U].m_vaporFunctionType, MM::MoistureTransport::VFT_NONE);
		ASSERT_FALSE(m.m_moistureTransport[MM::MD_U].m_psiLookup.empty());
		// with the look-ups and with the tables searched
		MM::Material searched = m;
		// Works on a copy, so m keeps its look-ups and both ways of evaluation are measured on the
		// same data.
		searched.dropLookups();
		test::MessageCapture messages;
		EXPECT_EQ(allocationsOfEvaluations(m), 0u);
		EXPECT_EQ(allocationsOfEvaluations(searched), 0u);
		EXPECT_TRUE(messages.m_entries.empty());	// no iteration failed to converge
	}
}


TEST(EvaluationAllocations, ConductivityAndAirPermeabilityAllocateNothing) {
	const std::string L_THETA = test::function("lambda(Theta_l)", "0 0.1 0.2 0.3", "0.5 0.7 0.9 1.1");
	const std::string L_T = test::function("lambda(T)", "-20 0 23 60", "0.45 0.48 0.5 0.55");
	const std::string L_ICE = test::function("lambda(Theta_ice)", "0 0.3", "0.5 1.5");
	const std::string KG = test::function("Kg(Theta_l)", "0 0.1 0.3", "1e-12 4e-13 0");
	struct Case {
		const char *	name;
		std::string		heat, air;
		unsigned int	lambdaModel, kgModel;
	};
	const Case cases[] = {
		{ "moisture table with ice table, Kg table", L_THETA + L_ICE, KG,
		  MM::ThermalTransport::LM_MOISTURE, MM::AirTransport::KM_FUNCTION },
		{ "temperature table, linear Kg", L_T, "", MM::ThermalTransport::LM_TEMPERATURE, MM::AirTransport::KM_LINEAR },
		{ "both tables", L_THETA + L_T, "", MM::ThermalTransport::LM_MOISTURE_TEMPERATURE, MM::AirTransport::KM_LINEAR },
		{ "constant", "", "", MM::ThermalTransport::LM_CONSTANT, MM::AirTransport::KM_LINEAR },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m;
		test::setStorage(m, MM::Material::THETA_EFF, 0.3);
		test::setStorage(m, MM::Material::THETA_POR, 0.3);
		// The conductivity tables above agree with this value: each passes through 0.5, at water
		// content 0, at temperature 23 and at ice content 0.
		test::setTransport(m, MM::Material::LAMBDA, 0.5);
		test::setTransport(m, MM::Material::KG, 1e-12);
		m.m_thermalTransport[MM::MD_U].read(c.heat);
		m.m_airTransport[MM::MD_U].read(c.air);
		{
			test::MessageCapture quiet;
			m.m_thermalTransport[MM::MD_U].prepareCalculation(&m, MM::MD_U);
			m.m_airTransport[MM::MD_U].prepareCalculation(&m, MM::MD_U);
		}
		// Makes sure that the case reaches the branch it is meant for, before anything is counted.
		ASSERT_EQ(m.m_thermalTransport[MM::MD_U].m_lambdaModel, c.lambdaModel);
		ASSERT_EQ(m.m_airTransport[MM::MD_U].m_kgModel, c.kgModel);
		// with the tables searched, then with the look-ups
		for (bool lookups : {false, true}) {
			// The look-ups are added to m itself and not dropped again, hence the order: false
			// first, then true.
			if (lookups)
				m.buildLookups();
			const MM::ThermalTransport & t = m.m_thermalTransport[MM::MD_U];
			const MM::AirTransport & a = m.m_airTransport[MM::MD_U];
			double sum = 0;
			const unsigned long before = allocations;
			for (unsigned int i = 0; i < CALLS; ++i) {
				// Ends just below 0.31, beyond the last table point at 0.3, so evaluation past the
				// end of a table is covered as well.
				const double theta = 0.31 * i / CALLS;
				// The temperature rises from 250 to just below 350 K, and the ice content cycles
				// through 0, 0.01 and 0.02, so steps with and without ice alternate.
				sum += t.lambda(theta, 250 + 0.001 * i, (i % 3) * 0.01);
				sum += a.Kg_Thetal(theta);
			}
			EXPECT_EQ(allocations - before, 0u) << (lookups ? "look-ups" : "searched");
			EXPECT_TRUE(std::isfinite(sum));
		}
	}
}
