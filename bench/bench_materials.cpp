// Evaluation of the functions of a prepared material, as the solver calls them for every element
// at every model evaluation, next to their references: the moisture functions against one
// KOR::LinearSpline::value on a table of the same size plus one std::log10 or std::pow; the
// thermal conductivity and air permeability against the same number of table look-ups and the
// same arithmetic written out. Inputs cycle through 4096 values spread over the whole range, the
// same for a function and its reference.
//
// Every material function runs twice: "searched:0" with the constant-time table look-ups
// (KOR::SplineLookup, as after the material's preparation), "searched:1" with the look-ups
// dropped, so that the tables are searched by KOR::LinearSpline::value as before. The first run
// reports in "maxRelDev" the largest relative deviation of the two over the inputs
// (|new - old| / |old|, absolute where old is 0). Kl through the Kirchhoff potential
// (BM_Kl_Thetal_fromPsi) is a difference quotient over 1e-8 of the pressure: it magnifies the
// rounding differences of the potential by about 1e8, so its deviation is of the order of 1e-3
// (tests/materials/test_MM_MaterialLookups.cpp carries the measure through the quotient).
// BM_spline_* compare the two look-ups on bare tables of 8 to 1000 points with uneven spacing
// (KOR::LinearSpline::value against KOR::SplineLookup::value).
// Run: build/bench/bench_materials

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

namespace {

const std::size_t INPUTS = 4096;

/*! Drops every message of the preparation. */
class Silent : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

void setPara(KOR::Parameter & p, const char * category, int index, double value) {
	p.set(MM::KeywordList::Keyword(category, index), value);
}

std::string functionText(const std::string & name, const std::vector<double> & x, const std::vector<double> & y) {
	std::ostringstream out;
	out.precision(17);
	out << "FUNCTION = " << name << "\n";
	for (double v : x)
		out << v << ' ';
	out << "\n";
	for (double v : y)
		out << v << ' ';
	out << "\n";
	return out.str();
}

/*! Prepared materials and the inputs of the benchmarks, built once. */
struct Setup {
	Setup() {
		Silent silent;
		KOR::MessageHandlerRegistry::instance().setMessageHandler(&silent);

		// Material A: retention curve generated from a bimodal GAUSS model (no pC(Theta_l) table:
		// pl_Thetal iterates), liquid transport from a 20-point lgKl table, vapour from a lgKv table.
		setPara(a.m_paraStorage[MM::Material::THETA_EFF], "Material::ParaStorage", MM::Material::THETA_EFF, 0.3);
		setPara(a.m_paraStorage[MM::Material::THETA_POR], "Material::ParaStorage", MM::Material::THETA_POR, 0.35);
		setPara(a.m_paraTransport[MM::Material::MEW], "Material::ParaTransport", MM::Material::MEW, 10);
		a.m_moistureStorage.read(std::string("[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.7 0.3\n"
											 "GAUSS_Ri = 5e-05 1e-07\nGAUSS_Si = 0.4 0.6\n"));
		std::vector<double> x, y;
		for (int i = 0; i < 20; ++i) {
			x.push_back(0.3 * i / 19);
			y.push_back(-15 + 7 * std::pow(i / 19.0, 1.5));
		}
		a.m_moistureTransport[MM::MD_U].read(functionText("lgKl(Theta_l)", x, y)
											 + functionText("lgKv(Theta_l)", {0, 0.35}, {-10.71, -14}));
		a.m_moistureStorage.prepareCalculation(&a, true);
		a.m_moistureTransport[MM::MD_U].prepareCalculation(&a, MM::MD_U);

		// Material B: the same retention curve with its inverse table pC(Theta_l), liquid transport
		// from lgDl (Kl through the Kirchhoff potential), vapour from mew(RH).
		b = a;
		const KOR::LinearSpline & mrc = a.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
		std::vector<double> theta(mrc.m_y.rbegin(), mrc.m_y.rend()), pC(mrc.m_x.rbegin(), mrc.m_x.rend());
		b.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].setValues(theta, pC);
		b.m_moistureTransport[MM::MD_U].clear();
		b.m_moistureTransport[MM::MD_U].read(functionText("lgDl(Theta_l)", x, y)
											 + functionText("mew(RH)", {0, 0.5, 1}, {12, 10, 6}));
		b.m_moistureStorage.prepareCalculation(&b, true);
		b.m_moistureTransport[MM::MD_U].prepareCalculation(&b, MM::MD_U);

		// Material C: a 12-point sorption isotherm.
		c = a;
		c.m_moistureStorage.clear();
		c.m_moistureStorage.read(functionText("Theta_l(RH)",
											  {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.97, 1},
											  {0, 0.002, 0.004, 0.006, 0.008, 0.01, 0.013, 0.017, 0.023, 0.035, 0.06, 0.3}));
		c.m_moistureStorage.prepareCalculation(&c, true);

		// Material D: thermal conductivity from 12-point lambda(Theta_l) with a lambda(Theta_ice)
		// table, air permeability from a 12-point Kg table. Material E: lambda(Theta_l) times
		// lambda(T) (scaling functions), linear air permeability. Material F: constant lambda.
		setPara(d.m_paraStorage[MM::Material::THETA_POR], "Material::ParaStorage", MM::Material::THETA_POR, 0.35);
		setPara(d.m_paraStorage[MM::Material::THETA_EFF], "Material::ParaStorage", MM::Material::THETA_EFF, 0.3);
		setPara(d.m_paraTransport[MM::Material::LAMBDA], "Material::ParaTransport", MM::Material::LAMBDA, 0.6);
		setPara(d.m_paraTransport[MM::Material::KG], "Material::ParaTransport", MM::Material::KG, 1e-12);
		e = d;
		f = d;
		std::vector<double> xl, yl, yScale, xKg, yKg, xT, yT;
		for (int i = 0; i < 12; ++i) {
			xl.push_back(0.3 * i / 11);
			yl.push_back(0.6 + 0.5 * xl.back());
			yScale.push_back(1 + 0.8 * xl.back());
			xKg.push_back(0.35 * i / 11);
			yKg.push_back(1e-12 * (1 - i / 11.0) * (1 - i / 11.0));
			xT.push_back(-30 + 10 * i);
			yT.push_back(1 + 0.002 * (xT.back() - 23));
		}
		d.m_thermalTransport[MM::MD_U].read(functionText("lambda(Theta_l)", xl, yl)
											+ functionText("lambda(Theta_ice)", {0, 0.3}, {0.6, 1.6}));
		d.m_airTransport[MM::MD_U].read(functionText("Kg(Theta_l)", xKg, yKg));
		e.m_thermalTransport[MM::MD_U].read(functionText("lambda(Theta_l)", xl, yScale)
											+ functionText("lambda(T)", xT, yT));
		for (MM::Material * m : {&d, &e, &f}) {
			m->m_thermalTransport[MM::MD_U].prepareCalculation(m, MM::MD_U);
			m->m_airTransport[MM::MD_U].prepareCalculation(m, MM::MD_U);
		}

		std::mt19937 rng(1);
		std::uniform_real_distribution<double> pCs(0.01, 11), unit(0, 1);
		for (std::size_t i = 0; i < INPUTS; ++i) {
			const double p = -std::pow(10.0, pCs(rng));
			pl.push_back(p);
			thetaA.push_back(a.m_moistureStorage.Thetal_pl(p, 293.15));
			thetaC.push_back(c.m_moistureStorage.Thetal_pl(p, 293.15));
			rh.push_back(unit(rng));
			psiB.push_back(b.m_moistureTransport[MM::MD_U].Psi_Thetal(thetaA.back()));
			T.push_back(243.15 + 60 * unit(rng));
			ice.push_back(i % 2 == 0 ? 0.0 : 0.05 * unit(rng));
		}
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();

		// the look-ups as the material's preparation makes them, and copies without them
		for (MM::Material * m : {&a, &b, &c, &d, &e, &f})
			m->buildLookups();
		aS = a; bS = b; cS = c; dS = d; eS = e; fS = f;
		for (MM::Material * m : {&aS, &bS, &cS, &dS, &eS, &fS})
			m->dropLookups();
	}

	/*! The searched twin of m. */
	const MM::Material & searched(const MM::Material & m) const {
		const MM::Material * own[] = {&a, &b, &c, &d, &e, &f};
		const MM::Material * twins[] = {&aS, &bS, &cS, &dS, &eS, &fS};
		for (int i = 0; i < 6; ++i)
			if (own[i] == &m)
				return *twins[i];
		return m;
	}

	MM::Material a, b, c, d, e, f;
	MM::Material aS, bS, cS, dS, eS, fS;
	std::vector<double> pl, thetaA, thetaC, rh, psiB, T, ice;
};

const Setup & setup() {
	static const Setup s;
	return s;
}

/*! A table of n points with strictly increasing x for the references. */
KOR::LinearSpline referenceTable(unsigned int n, double xMin, double xMax) {
	std::vector<double> x, y;
	for (unsigned int i = 0; i < n; ++i) {
		x.push_back(xMin + (xMax - xMin) * i / (n - 1));
		y.push_back(std::sin(i * 0.1));
	}
	KOR::LinearSpline s;
	s.setValues(x, y);
	return s;
}

void finish(benchmark::State & state, unsigned int tableSize) {
	state.counters["points"] = tableSize;
	state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

/*! Runs f(material, input index) on m ("searched:0") or on its twin without look-ups
	("searched:1"); the first reports the largest relative deviation of the two over the inputs.
*/
template <class F>
void run(benchmark::State & state, const MM::Material & m, unsigned int tableSize, F f) {
	const Setup & s = setup();
	const bool searchedTables = state.range(0) != 0;
	const MM::Material & mat = searchedTables ? s.searched(m) : m;
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(f(mat, i));
		i = (i + 1) & (INPUTS - 1);
	}
	if (!searchedTables) {
		double dev = 0;
		for (std::size_t k = 0; k < INPUTS; ++k) {
			const double vNew = f(m, k), vOld = f(s.searched(m), k);
			const double d = vOld == 0 ? std::fabs(vNew) : std::fabs(vNew - vOld) / std::fabs(vOld);
			dev = std::max(dev, d);
		}
		state.counters["maxRelDev"] = dev;
	}
	finish(state, tableSize);
}

const MM::MoistureStorage & storage(const MM::Material & m) { return m.m_moistureStorage; }
const MM::MoistureTransport & transport(const MM::Material & m) { return m.m_moistureTransport[MM::MD_U]; }
unsigned int size(const KOR::LinearSpline & s) { return s.size(); }


// *** Moisture storage ***

void BM_Thetal_pl_table(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.a, size(storage(s.a).m_functions[MM::MoistureStorage::F_THETAL_PC_DE]),
		[&s](const MM::Material & m, std::size_t k) { return storage(m).Thetal_pl(s.pl[k], 293.15); });
}

void BM_Thetal_pl_table_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.a).m_functions[MM::MoistureStorage::F_THETAL_PC_DE]), 0, 12);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(std::log10(-s.pl[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Thetal_pl_isotherm(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.c, size(storage(s.c).m_functions[MM::MoistureStorage::F_THETAL_RH]),
		[&s](const MM::Material & m, std::size_t k) { return storage(m).Thetal_pl(s.pl[k], 293.15); });
}

void BM_Thetal_pl_isotherm_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.c).m_functions[MM::MoistureStorage::F_THETAL_RH]), 0, 1);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(std::pow(2.718281828459045, s.pl[i] * 7.385e-9)));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_pl_Thetal_reverseTable(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.b, size(storage(s.b).m_functions[MM::MoistureStorage::F_PC_THETAL_DE]),
		[&s](const MM::Material & m, std::size_t k) { return storage(m).pl_Thetal(s.thetaA[k], 293.15, s.pl[k]); });
}

void BM_pl_Thetal_reverseTable_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.b).m_functions[MM::MoistureStorage::F_PC_THETAL_DE]), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(-std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_pl_Thetal_isotherm(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.c, size(storage(s.c).m_rhFromThetal),
		[&s](const MM::Material & m, std::size_t k) { return storage(m).pl_Thetal(s.thetaC[k], 293.15, s.pl[k]); });
}

void BM_pl_Thetal_isotherm_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.c).m_rhFromThetal), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::log10(ref.value(s.thetaC[i]) + 1e-3));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

// The iteration, seeded with a pressure 1 % away from the answer.
void BM_pl_Thetal_secant(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.a, size(storage(s.a).m_functions[MM::MoistureStorage::F_THETAL_PC_DE]),
		[&s](const MM::Material & m, std::size_t k) { return storage(m).pl_Thetal(s.thetaA[k], 293.15, s.pl[k] * 1.01); });
}

void BM_pl_Thetal_secant_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(storage(s.a).m_functions[MM::MoistureStorage::F_THETAL_PC_DE]), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(-std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}


// *** Moisture transport ***

void BM_Kl_Thetal(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.a, size(transport(s.a).m_functions[MM::MoistureTransport::F_LGKL_THETAL]),
		[&s](const MM::Material & m, std::size_t k) { return transport(m).Kl_Thetal(s.thetaA[k]); });
}

void BM_Kl_Thetal_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.a).m_functions[MM::MoistureTransport::F_LGKL_THETAL]), 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

// Kl from the Kirchhoff potential (liquid type Dl): a storage look-up and a potential look-up.
void BM_Kl_Thetal_fromPsi(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.b, size(transport(s.b).m_psi),
		[&s](const MM::Material & m, std::size_t k) { return transport(m).Kl_Thetal(s.thetaA[k], s.pl[k], s.psiB[k], &m); });
}

void BM_Kl_Thetal_fromPsi_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.b).m_psi), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(std::log10(-s.pl[i]) * 0.025));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Psi_Thetal(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.a, size(transport(s.a).m_psi),
		[&s](const MM::Material & m, std::size_t k) { return transport(m).Psi_Thetal(s.thetaA[k]); });
}

void BM_Psi_Thetal_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.a).m_psi), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Kv_Thetal_table(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.a, size(transport(s.a).m_functions[MM::MoistureTransport::F_LGKV_THETAL]),
		[&s](const MM::Material & m, std::size_t k) { return transport(m).Kv_Thetal(s.thetaA[k], s.rh[k]); });
}

void BM_Kv_Thetal_table_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.a).m_functions[MM::MoistureTransport::F_LGKV_THETAL]), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(10.0, ref.value(s.thetaA[i])));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Kv_Thetal_mewRH(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.b, size(transport(s.b).m_functions[MM::MoistureTransport::F_MEW_RH]),
		[&s](const MM::Material & m, std::size_t k) { return transport(m).Kv_Thetal(s.thetaA[k], s.rh[k]); });
}

void BM_Kv_Thetal_mewRH_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(transport(s.b).m_functions[MM::MoistureTransport::F_MEW_RH]), 0, 1);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(std::pow(ref.value(s.rh[i]) + 2, 0.5));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}



// *** Thermal conductivity ***

const MM::ThermalTransport & heat(const MM::Material & m) { return m.m_thermalTransport[MM::MD_U]; }

// lambda(Theta_l) with ice mixed in through lambda(Theta_ice) for every other input
void BM_lambda_moisture(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.d, size(heat(s.d).m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]),
		[&s](const MM::Material & m, std::size_t k) { return heat(m).lambda(s.thetaA[k], s.T[k], s.ice[k]); });
}

void BM_lambda_moisture_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(heat(s.d).m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]), 0, 0.3);
	const KOR::LinearSpline refIce = referenceTable(2, 0, 0.3);
	std::size_t i = 0;
	for (auto _ : state) {
		const double theta = s.thetaA[i], ice = s.ice[i];
		double v;
		if (ice > 0) {
			const double tot = theta + 0.9167 * ice;
			const double w = (tot - ice) / tot;
			v = (1 - w) * refIce.value(tot) + w * ref.value(tot);
		}
		else
			v = ref.value(theta);
		benchmark::DoNotOptimize(v);
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_lambda_moistureTemperature(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.e, size(heat(s.e).m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]),
		[&s](const MM::Material & m, std::size_t k) { return heat(m).lambda(s.thetaA[k], s.T[k], s.ice[k]); });
}

void BM_lambda_moistureTemperature_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(heat(s.e).m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]), 0, 0.3);
	const KOR::LinearSpline refT = referenceTable(size(heat(s.e).m_functions[MM::ThermalTransport::F_LAMBDA_T]), -30, 80);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(s.thetaA[i]) * refT.value(s.T[i] - 273.15) * 0.6 + 2.33 * s.ice[i]);
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_lambda_constant(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.f, 0,
		[&s](const MM::Material & m, std::size_t k) { return heat(m).lambda(s.thetaA[k], s.T[k], s.ice[k]); });
}

/*! Parameters of the references of the models without table, read from memory at every call as
	the material's own are, with the model number that selects the formula.
*/
struct Parameters {
	unsigned int	model;
	double			dry, limit;
};

void BM_lambda_constant_reference(benchmark::State & state) {
	const Setup & s = setup();
	const Parameters p = { 3, heat(s.f).m_lambdaDry, 0 };
	const Parameters * in = &p;
	benchmark::DoNotOptimize(in);
	std::size_t i = 0;
	for (auto _ : state) {
		// the same three inputs as the call: the temperature selects the result of other models
		benchmark::DoNotOptimize(in->model == 3 ? in->dry + 0.56 * s.thetaA[i] + 2.33 * s.ice[i] : s.T[i]);
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, 0);
}


// *** Air permeability ***

const MM::AirTransport & air(const MM::Material & m) { return m.m_airTransport[MM::MD_U]; }

void BM_Kg_Thetal_table(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.d, size(air(s.d).m_functions[MM::AirTransport::F_KG_THETAL]),
		[&s](const MM::Material & m, std::size_t k) { return air(m).Kg_Thetal(s.thetaA[k]); });
}

void BM_Kg_Thetal_table_reference(benchmark::State & state) {
	const Setup & s = setup();
	const KOR::LinearSpline ref = referenceTable(size(air(s.d).m_functions[MM::AirTransport::F_KG_THETAL]), 0, 0.35);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(ref.value(s.thetaA[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, ref.size());
}

void BM_Kg_Thetal_linear(benchmark::State & state) {
	const Setup & s = setup();
	run(state, s.e, 0,
		[&s](const MM::Material & m, std::size_t k) { return air(m).Kg_Thetal(s.thetaA[k]); });
}

void BM_Kg_Thetal_linear_reference(benchmark::State & state) {
	const Setup & s = setup();
	const Parameters p = { 1, air(s.e).m_kgDry, air(s.e).m_thetaLimit };
	const Parameters * in = &p;
	benchmark::DoNotOptimize(in);
	std::size_t i = 0;
	for (auto _ : state) {
		// the linear part with the model check; the smoothed end is not reached by the inputs
		const double theta = s.thetaA[i];
		benchmark::DoNotOptimize(in->model == 1 && theta <= in->limit - 0.001 ? in->dry * (in->limit - theta) / in->limit
																			   : 0.0);
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, 0);
}



// *** Bare tables ***

/*! A table of n points with uneven spacing (widths from 1 to 10) and 4096 arguments spread over
	the table and 5 % beyond each end.
*/
struct BareTable {
	explicit BareTable(unsigned int n) {
		std::mt19937 rng(n);
		std::uniform_real_distribution<double> width(1, 10), unit(0, 1);
		std::vector<double> x, y;
		double xi = 0;
		for (unsigned int i = 0; i < n; ++i) {
			x.push_back(xi);
			y.push_back(2 + std::sin(0.3 * i));
			xi += width(rng);
		}
		spline.setValues(x, y);
		lookup.build(spline);
		const double span = x.back() - x.front();
		for (std::size_t i = 0; i < INPUTS; ++i)
			args.push_back(x.front() - 0.05 * span + 1.1 * span * unit(rng));
	}
	KOR::LinearSpline	spline;
	KOR::SplineLookup	lookup;
	std::vector<double>	args;
};

const BareTable & bareTable(unsigned int n) {
	static const BareTable t8(8), t20(20), t100(100), t1000(1000);
	return n <= 8 ? t8 : n <= 20 ? t20 : n <= 100 ? t100 : t1000;
}

void BM_spline_searched(benchmark::State & state) {
	const BareTable & t = bareTable(static_cast<unsigned int>(state.range(0)));
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.spline.value(t.args[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	finish(state, t.spline.size());
}

void BM_spline_lookup(benchmark::State & state) {
	const BareTable & t = bareTable(static_cast<unsigned int>(state.range(0)));
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(t.lookup.value(t.args[i]));
		i = (i + 1) & (INPUTS - 1);
	}
	double dev = 0;
	for (double x : t.args)
		dev = std::max(dev, std::fabs(t.lookup.value(x) - t.spline.value(x)) / std::fabs(t.spline.value(x)));
	state.counters["maxRelDev"] = dev;
	finish(state, t.spline.size());
}

} // namespace

BENCHMARK(BM_spline_searched)->Arg(8)->Arg(20)->Arg(100)->Arg(1000);
BENCHMARK(BM_spline_lookup)->Arg(8)->Arg(20)->Arg(100)->Arg(1000);
BENCHMARK(BM_Thetal_pl_table)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Thetal_pl_table_reference);
BENCHMARK(BM_Thetal_pl_isotherm)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Thetal_pl_isotherm_reference);
BENCHMARK(BM_pl_Thetal_reverseTable)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_pl_Thetal_reverseTable_reference);
BENCHMARK(BM_pl_Thetal_isotherm)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_pl_Thetal_isotherm_reference);
BENCHMARK(BM_pl_Thetal_secant)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_pl_Thetal_secant_reference);
BENCHMARK(BM_Kl_Thetal)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Kl_Thetal_reference);
BENCHMARK(BM_Kl_Thetal_fromPsi)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Kl_Thetal_fromPsi_reference);
BENCHMARK(BM_Psi_Thetal)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Psi_Thetal_reference);
BENCHMARK(BM_Kv_Thetal_table)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Kv_Thetal_table_reference);
BENCHMARK(BM_Kv_Thetal_mewRH)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Kv_Thetal_mewRH_reference);
BENCHMARK(BM_lambda_moisture)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_lambda_moisture_reference);
BENCHMARK(BM_lambda_moistureTemperature)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_lambda_moistureTemperature_reference);
BENCHMARK(BM_lambda_constant)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_lambda_constant_reference);
BENCHMARK(BM_Kg_Thetal_table)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Kg_Thetal_table_reference);
BENCHMARK(BM_Kg_Thetal_linear)->ArgName("searched")->Arg(0)->Arg(1);
BENCHMARK(BM_Kg_Thetal_linear_reference);
