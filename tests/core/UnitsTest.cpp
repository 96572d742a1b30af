// The conversions between SI and customary units, bit for bit: each row holds the results the
// program has always computed, as hexadecimal literals, for a spread of inputs.

#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>

namespace
{
// Pins unit conversions to exact binary results, so that a change in the order or grouping of the
// arithmetic shows up even when the value is still right to fifteen digits. A table pairs each
// conversion function with seven stored results, and one test runs every function over the same
// seven inputs and compares bit patterns. Column i of a row belongs to input i, so the input list
// and the rows must change together. A second test covers the yard by comparing its conversions
// with plain decimal arithmetic. The tests share only constant data and can run in any order.
struct Row
{
    // Goes into the failure message and nowhere else; the function is picked by the pointer. A
    // name that doesn't match its pointer fails no check but sends the reader of a failure to the
    // wrong conversion.
    const char* name;
    // A plain function pointer, so a conversion fits in the table only if it takes one double and
    // returns one double. Conversions that need a second argument or some state need a test of
    // their own.
    double (*convert)(double);
    // expected[i] is the result for kInputs[i]. Hexadecimal literals name the double exactly, with
    // no decimal rounding: for KgToGrams the last entry 0x1p+0 says that 1e-3 must give precisely
    // 1.0. A row with fewer than seven values still compiles, and the rest become 0.0, so a new
    // input needs a new value in every row.
    double expected[7];
};

// The inputs mix values a double holds exactly (1.0, -3.75, 2700) with ones it must round (0.1,
// 29.92, 914.4, 1e-3), so rounding in the input meets rounding in the conversion. The 1.0 column
// shows the bare factor where there is no offset: 0x1.f4p+9 is 1000 for MetresToMillimetres. The
// negative input checks the sign and the offset scales: CelsiusToKelvin(-3.75) is
// 0x1.0d66666666666p+8, about 269.4. Reordering this list means reordering the values of each row.
constexpr double kInputs[7] = {0.1, 1.0, 29.92, -3.75, 2700.0, 914.4, 1e-3};

// clang-format off
const Row kRows[] = {
    {"InchesToMetres", Units::InchesToMetres, {0x1.4cec41dd1a21fp-9, 0x1.a027525460aa6p-6, 0x1.851a86940357ap-1, -0x1.8624dd2f1a9fcp-4, 0x1.1251eb851eb85p+6, 0x1.739cb6848beb5p+4, 0x1.aa242b58735eap-16}},
    {"MetresToInches", Units::MetresToInches, {0x1.f7efdfbf7efe1p+1, 0x1.3af5ebd7af5ecp+5, 0x1.267cf9f3e7cfap+10, -0x1.27468d1a3468dp+7, 0x1.9f3b366cd9b37p+16, 0x1.194p+15, 0x1.42850a142850ap-5}},
    {"FeetToMetres", Units::FeetToMetres, {0x1.f36262cba732fp-6, 0x1.381d7dbf487fcp-2, 0x1.23d3e4ef0281cp+3, -0x1.249ba5e353f7dp+0, 0x1.9b7ae147ae147p+9, 0x1.16b588e368f08p+8, 0x1.3f9b20825686fp-12}},
    {"MetresToFeet", Units::MetresToFeet, {0x1.4ff53fd4ff541p-2, 0x1.a3f28fca3f29p+1, 0x1.88a6a29a8a6a3p+6, -0x1.89b366cd9b367p+3, 0x1.14d2244891225p+13, 0x1.77p+11, 0x1.ae06b81ae06b8p-9}},
    {"FeetToMetresByFoot", Units::FeetToMetresByFoot, {0x1.f36262cba732fp-6, 0x1.381d7dbf487fdp-2, 0x1.23d3e4ef0281cp+3, -0x1.249ba5e353f7dp+0, 0x1.9b7ae147ae148p+9, 0x1.16b588e368f08p+8, 0x1.3f9b20825687p-12}},
    {"MetresToFeetByFoot", Units::MetresToFeetByFoot, {0x1.4ff53fd4ff54p-2, 0x1.a3f28fca3f28fp+1, 0x1.88a6a29a8a6a3p+6, -0x1.89b366cd9b366p+3, 0x1.14d2244891224p+13, 0x1.77p+11, 0x1.ae06b81ae06b8p-9}},
    {"YardsToMetres", Units::YardsToMetres, {0x1.7689ca18bd663p-4, 0x1.d42c3c9eecbfbp-1, 0x1.b5bdd76683c2ap+4, -0x1.b6e978d4fdf3bp+1, 0x1.349c28f5c28f6p+11, 0x1.a2104d551d68bp+9, 0x1.df68b0c381ca8p-11}},
    {"MetresToYards", Units::MetresToYards, {0x1.bff1aa7154701p-4, 0x1.17f70a86d4c6p+0, 0x1.05c46c6706f17p+5, -0x1.067799de6779ap+2, 0x1.71183060c1831p+11, 0x1.f4p+9, 0x1.1eaf25674047bp-10}},
    {"YardsToInches", Units::YardsToInches, {0x1.ccccccccccccdp+1, 0x1.2p+5, 0x1.0d47ae147ae15p+10, -0x1.0ep+7, 0x1.7bbp+16, 0x1.012cccccccccdp+15, 0x1.26e978d4fdf3cp-5}},
    {"FeetToYards", Units::FeetToYards, {0x1.1111111111111p-5, 0x1.5555555555555p-2, 0x1.3f258bf258bf3p+3, -0x1.4p+0, 0x1.c2p+9, 0x1.30ccccccccccdp+8, 0x1.5d867c3ece2a5p-12}},
    {"MilesToMetres", Units::MilesToMetres, {0x1.41de69ad42c3cp+7, 0x1.925604189374bp+10, 0x1.782f251c193b4p+15, -0x1.7930a3d70a3d7p+12, 0x1.0936333333333p+22, 0x1.674602752546p+20, 0x1.9bfdf7e80389fp+0}},
    {"MetresToMiles", Units::MetresToMiles, {0x1.049f39469787p-14, 0x1.45c707983d68cp-11, 0x1.309a17bdb44c3p-6, -0x1.316a971eb9923p-9, 0x1.ad7de48334f5ap+0, 0x1.22e8ba2e8ba2fp-1, 0x1.4d989b3ba33c2p-21}},
    {"NauticalMilesToMetres", Units::NauticalMilesToMetres, {0x1.7266666666667p+7, 0x1.cfp+10, 0x1.b0e7ae147ae15p+15, -0x1.b21p+12, 0x1.31334p+22, 0x1.9d71ccccccccdp+20, 0x1.da1cac083126fp+0}},
    {"MillimetresToMetres", Units::MillimetresToMetres, {0x1.a36e2eb1c432dp-14, 0x1.0624dd2f1a9fcp-10, 0x1.ea35935fc3b5p-6, -0x1.eb851eb851eb8p-9, 0x1.599999999999ap+1, 0x1.d42c3c9eecbfbp-1, 0x1.0c6f7a0b5ed8dp-20}},
    {"MetresToMillimetres", Units::MetresToMillimetres, {0x1.9p+6, 0x1.f4p+9, 0x1.d38p+14, -0x1.d4cp+11, 0x1.4997p+21, 0x1.be7cp+19, 0x1p+0}},
    {"CentimetresToMetres", Units::CentimetresToMetres, {0x1.0624dd2f1a9fcp-10, 0x1.47ae147ae147bp-7, 0x1.32617c1bda512p-2, -0x1.3333333333333p-5, 0x1.bp+4, 0x1.249ba5e353f7dp+3, 0x1.4f8b588e368f1p-17}},
    {"MetresToCentimetres", Units::MetresToCentimetres, {0x1.4p+3, 0x1.9p+6, 0x1.76p+11, -0x1.77p+8, 0x1.07acp+18, 0x1.653p+16, 0x1.999999999999ap-4}},
    {"InchesToMillimetres", Units::InchesToMillimetres, {0x1.451eb851eb852p+1, 0x1.9666666666666p+4, 0x1.7bfbe76c8b439p+9, -0x1.7dp+6, 0x1.0be4p+16, 0x1.6ae70a3d70a3dp+14, 0x1.a027525460aa7p-6}},
    {"MillimetresToInches", Units::MillimetresToInches, {0x1.0204081020408p-8, 0x1.42850a142850ap-5, 0x1.2d8e4fd2d8e5p+0, -0x1.2e5cb972e5cb9p-3, 0x1.a93264c993266p+6, 0x1.2p+5, 0x1.4a4299ae3dc33p-15}},
    {"FpsToMps", Units::FpsToMps, {0x1.f36262cba732fp-6, 0x1.381d7dbf487fcp-2, 0x1.23d3e4ef0281cp+3, -0x1.249ba5e353f7dp+0, 0x1.9b7ae147ae147p+9, 0x1.16b588e368f08p+8, 0x1.3f9b20825686fp-12}},
    {"MpsToFps", Units::MpsToFps, {0x1.4ff53fd4ff541p-2, 0x1.a3f28fca3f29p+1, 0x1.88a6a29a8a6a3p+6, -0x1.89b366cd9b367p+3, 0x1.14d2244891225p+13, 0x1.77p+11, 0x1.ae06b81ae06b8p-9}},
    {"MphToMps", Units::MphToMps, {0x1.6e37154003255p-5, 0x1.c9c4da9003ee9p-2, 0x1.ac03940936e06p+3, -0x1.ad288ce703afbp+0, 0x1.2dc083126e979p+10, 0x1.98c5fbf83382dp+8, 0x1.d4c162e14bb4ep-12}},
    {"MpsToMph", Units::MpsToMph, {0x1.ca1fe2ae165b5p-3, 0x1.1e53edaccdf9p+1, 0x1.0bb76eddbb76fp+6, -0x1.0c6eaed201197p+3, 0x1.797ba5d7518bep+12, 0x1.ff5d1745d1745p+10, 0x1.2533206f6a77dp-9}},
    {"Fps2ToMps2", Units::Fps2ToMps2, {0x1.f36262cba732fp-6, 0x1.381d7dbf487fdp-2, 0x1.23d3e4ef0281cp+3, -0x1.249ba5e353f7dp+0, 0x1.9b7ae147ae148p+9, 0x1.16b588e368f08p+8, 0x1.3f9b20825686fp-12}},
    {"Mps2ToFps2", Units::Mps2ToFps2, {0x1.4ff53fd4ff54p-2, 0x1.a3f28fca3f29p+1, 0x1.88a6a29a8a6a3p+6, -0x1.89b366cd9b367p+3, 0x1.14d2244891224p+13, 0x1.77p+11, 0x1.ae06b81ae06b8p-9}},
    {"MinutesToSeconds", Units::MinutesToSeconds, {0x1.8p+2, 0x1.ep+5, 0x1.c0ccccccccccdp+10, -0x1.c2p+7, 0x1.3c68p+17, 0x1.acap+15, 0x1.eb851eb851eb8p-5}},
    {"HoursToSeconds", Units::HoursToSeconds, {0x1.68p+8, 0x1.c2p+11, 0x1.a4cp+16, -0x1.a5ep+13, 0x1.28a18p+23, 0x1.91d6p+21, 0x1.ccccccccccccdp+1}},
    {"GrainsToKg", Units::GrainsToKg, {0x1.b2dba91dd7d71p-18, 0x1.0fc949b2a6e67p-14, 0x1.fc3d874147769p-10, -0x1.fd996a2ef8fp-13, 0x1.664fdea90708cp-3, 0x1.e564b0050fac4p-5, 0x1.164f248dfac71p-24}},
    {"KgToGrains", Units::KgToGrains, {0x1.81cf1c432ca59p+10, 0x1.e242e353f7ceep+13, 0x1.c2ea0f6e8294ap+18, -0x1.c41eb51eb852p+15, 0x1.3de597599999ap+25, 0x1.aea4edcbfb15cp+23, 0x1.edd5e6bc621b9p+3}},
    {"PoundsToKg", Units::PoundsToKg, {0x1.739532c2402fp-5, 0x1.d07a7f72d03acp-2, 0x1.b249935307d09p+3, -0x1.b372d77ba3371p+0, 0x1.322cbf82eec2cp+10, 0x1.9ec3c96853247p+8, 0x1.dba040f8a4133p-12}},
    {"KgToPounds", Units::KgToPounds, {0x1.c381bd0401ed5p-3, 0x1.1a31162281345p+1, 0x1.07d96a74bded1p+6, -0x1.088e04c059211p+3, 0x1.7407b6ae7d567p+12, 0x1.f7fa10bb3926ap+10, 0x1.20f6df5eb98dap-9}},
    {"OuncesToKg", Units::OuncesToKg, {0x1.739532c2402fp-9, 0x1.d07a7f72d03acp-6, 0x1.b249935307d09p-1, -0x1.b372d77ba3371p-4, 0x1.322cbf82eec2cp+6, 0x1.9ec3c96853247p+4, 0x1.dba040f8a4133p-16}},
    {"GramsToKg", Units::GramsToKg, {0x1.a36e2eb1c432dp-14, 0x1.0624dd2f1a9fcp-10, 0x1.ea35935fc3b5p-6, -0x1.eb851eb851eb8p-9, 0x1.599999999999ap+1, 0x1.d42c3c9eecbfbp-1, 0x1.0c6f7a0b5ed8dp-20}},
    {"KgToGrams", Units::KgToGrams, {0x1.9p+6, 0x1.f4p+9, 0x1.d38p+14, -0x1.d4cp+11, 0x1.4997p+21, 0x1.be7cp+19, 0x1p+0}},
    {"DegreesToRadians", Units::DegreesToRadians, {0x1.c987103b761f5p-10, 0x1.1df46a2529d39p-6, 0x1.0b5e20af8c3a5p-1, -0x1.0c152382d7365p-4, 0x1.78fdb9effea47p+5, 0x1.feb2825e5f197p+3, 0x1.24d1521193474p-16}},
    {"RadiansToDegrees", Units::RadiansToDegrees, {0x1.6eb167b830194p+2, 0x1.ca5dc1a63c1f8p+5, 0x1.ac928ad278371p+10, -0x1.adb7e58bd85d8p+7, 0x1.2e254d665421cp+17, 0x1.994e8585d7b02p+15, 0x1.d55df566a3f75p-5}},
    {"MoaToRadians", Units::MoaToRadians, {0x1.e80788c7f576cp-16, 0x1.3104b57cf96a3p-12, 0x1.1d3133ee73716p-7, -0x1.1df46a2529d39p-10, 0x1.921fb54442d18p-1, 0x1.105f3476991eap-2, 0x1.3856bdf09d18dp-22}},
    {"RadiansToMoa", Units::RadiansToMoa, {0x1.57c6513cad17bp+8, 0x1.adb7e58bd85d8p+11, 0x1.91c9622550b3ap+16, -0x1.92dc67331ad7ap+13, 0x1.1b42f88feedfap+23, 0x1.7fb99d2d7a352p+21, 0x1.b808161039b7ep+1}},
    {"MilsToRadians", Units::MilsToRadians, {0x1.a36e2eb1c432dp-14, 0x1.0624dd2f1a9fcp-10, 0x1.ea35935fc3b5p-6, -0x1.eb851eb851eb8p-9, 0x1.599999999999ap+1, 0x1.d42c3c9eecbfbp-1, 0x1.0c6f7a0b5ed8dp-20}},
    {"RadiansToMils", Units::RadiansToMils, {0x1.9p+6, 0x1.f4p+9, 0x1.d38p+14, -0x1.d4cp+11, 0x1.4997p+21, 0x1.be7cp+19, 0x1p+0}},
    {"FahrenheitToKelvin", Units::FahrenheitToKelvin, {0x1.fedb05b05b05cp+7, 0x1.ffdb05b05b05bp+7, 0x1.0ffe93e93e93fp+8, 0x1.fa93e93e93e94p+7, 0x1.b6d7d27d27d28p+10, 0x1.7dafa4fa4fa4fp+9, 0x1.febedcba98765p+7}},
    {"KelvinToFahrenheit", Units::KelvinToFahrenheit, {-0x1.cb7d70a3d70a4p+8, -0x1.c9deb851eb852p+8, -0x1.95d0624dd2f1bp+8, -0x1.d26b851eb851fp+8, 0x1.130547ae147aep+12, 0x1.289p+10, -0x1.cbab0f27bb2ffp+8}},
    {"FahrenheitToRankine", Units::FahrenheitToRankine, {0x1.cbc51eb851eb9p+8, 0x1.ccab851eb851fp+8, 0x1.e9970a3d70a3ep+8, 0x1.c7eb851eb851fp+8, 0x1.8af570a3d70a4p+11, 0x1.57847ae147ae1p+10, 0x1.cbabc6a7ef9dbp+8}},
    {"CelsiusToKelvin", Units::CelsiusToKelvin, {0x1.114p+8, 0x1.1226666666666p+8, 0x1.2f11eb851eb85p+8, 0x1.0d66666666666p+8, 0x1.73a4ccccccccdp+11, 0x1.28e3333333333p+10, 0x1.1126a7ef9db22p+8}},
    {"KelvinToCelsius", Units::KelvinToCelsius, {-0x1.110ccccccccccp+8, -0x1.1026666666666p+8, -0x1.e675c28f5c28ep+7, -0x1.14e6666666666p+8, 0x1.2f5b333333333p+11, 0x1.40ap+9, -0x1.112624dd2f1aap+8}},
    {"RankineToKelvin", Units::RankineToKelvin, {0x1.c71c71c71c71cp-5, 0x1.1c71c71c71c72p-1, 0x1.09f49f49f49f5p+4, -0x1.0aaaaaaaaaaabp+1, 0x1.77p+10, 0x1.fcp+8, 0x1.23456789abcdfp-11}},
    {"InHgToPa", Units::InHgToPa, {0x1.52a3896e7bf54p+8, 0x1.a74c6bca1af28p+11, 0x1.8bc8bbd2ba79dp+16, -0x1.8cd7a50d79436p+13, 0x1.1707a00d79436p+23, 0x1.79fe0aa712dcfp+21, 0x1.b1752acadc1b2p+1}},
    {"PaToInHg", Units::PaToInHg, {0x1.ef6e54a2174c7p-16, 0x1.35a4f4e54e8fcp-12, 0x1.218479751f371p-7, -0x1.224aa596f9a6cp-10, 0x1.9838f8dc4f128p-1, 0x1.1480b37bf6c0cp-2, 0x1.3d13695d7f8d1p-22}},
    {"MmHgToPa", Units::MmHgToPa, {0x1.aaa1af286bca2p+3, 0x1.0aa50d79435e5p+7, 0x1.f2a02b1da4611p+11, -0x1.f3f579435e50dp+8, 0x1.5f8899435e50dp+18, 0x1.dc35f9435e50dp+16, 0x1.110b51618caa5p-3}},
    {"PaToMmHg", Units::PaToMmHg, {0x1.893f932d75b17p-11, 0x1.eb8f77f8d31dcp-8, 0x1.cb9be736bb276p-3, -0x1.ccd6807945ebfp-6, 0x1.4406d2554529ep+4, 0x1.b6f2b687fe1edp+2, 0x1.f75b9daad4165p-18}},
    {"HectopascalsToPa", Units::HectopascalsToPa, {0x1.4p+3, 0x1.9p+6, 0x1.76p+11, -0x1.77p+8, 0x1.07acp+18, 0x1.653p+16, 0x1.999999999999ap-4}},
    {"PaToHectopascals", Units::PaToHectopascals, {0x1.0624dd2f1a9fcp-10, 0x1.47ae147ae147bp-7, 0x1.32617c1bda512p-2, -0x1.3333333333333p-5, 0x1.bp+4, 0x1.249ba5e353f7dp+3, 0x1.4f8b588e368f1p-17}},
    {"PsiToPa", Units::PsiToPa, {0x1.58bc28f5c28f6p+9, 0x1.aeeb333333333p+12, 0x1.92e8b645a1cacp+17, -0x1.93fc8p+14, 0x1.1c0d8ap+24, 0x1.80cc06b851eb8p+22, 0x1.b942c3c9eeccp+2}},
    {"AtmospheresToPa", Units::AtmospheresToPa, {0x1.3ca4p+13, 0x1.8bcdp+16, 0x1.7212ep+21, -0x1.73103p+18, 0x1.04e761cp+28, 0x1.61700fp+26, 0x1.954cccccccccdp+6}},
    {"InchesWaterToPa", Units::InchesWaterToPa, {0x1.8e8f5c28f5c29p+4, 0x1.f233333333333p+7, 0x1.d1d126e978d5p+12, -0x1.d31p+9, 0x1.48674p+19, 0x1.bce0851eb851ep+17, 0x1.fe28240b78034p-3}},
    {"JoulesToFootPounds", Units::JoulesToFootPounds, {0x1.2e1ef73c0c1fdp-4, 0x1.79a6b50b0f27cp-1, 0x1.611a975afaf86p+4, -0x1.620c49ba5e354p+1, 0x1.f1e147ae147aep+10, 0x1.513b107746888p+9, 0x1.82b6ff052e3d3p-11}},
    {"FootPoundsToJoules", Units::FootPoundsToJoules, {0x1.15a842a343317p-3, 0x1.5b12534c13fdcp+0, 0x1.44830de20354fp+5, -0x1.45612e1752bdep+2, 0x1.c990a8d0cc5b1p+11, 0x1.35ec9061bc406p+10, 0x1.6366bbb24186fp-10}},
    {"WindError90ToSigma", Units::WindError90ToSigma, {0x1.f1fe719ad850fp-5, 0x1.373f0700c7329p-1, 0x1.2303e3fce335bp+4, -0x1.23cb1690babf7p+1, 0x1.9a5597bb869d3p+10, 0x1.15eee1a74b7a2p+9, 0x1.3eb752f275f66p-11}},
    {"WindSigmaToError90", Units::WindSigmaToError90, {0x1.50e5604189375p-3, 0x1.a51eb851eb852p+0, 0x1.89bf487fcb924p+5, -0x1.8accccccccccdp+2, 0x1.1598p+12, 0x1.780c083126e97p+10, 0x1.af3a14cec41ddp-10}},
};
// clang-format on

std::string Hex(double d)
{
    // Room to spare for the longest finite double: a sign, "0x1.", 13 hexadecimal digits and an
    // exponent such as "p-1022" make 24 characters, 25 with the terminator.
    char text[40];
    // %a without a precision writes the value exactly, in the notation of the table, so a reported
    // result can be set beside the literal digit by digit. Default stream output has six
    // significant digits and would print two neighbouring doubles alike.
    std::snprintf(text, sizeof text, "%a", d);
    // The conversion to std::string copies the characters up to the terminator, so the result
    // outlives the local buffer.
    return text;
}

// Stricter than EXPECT_DOUBLE_EQ, which lets values differ by four units in the last place.
// FeetToMetres(1.0) ends in 7fc and FeetToMetresByFoot(1.0) in 7fd, one unit apart, so that macro
// would let either function stand in for the other. The price is that compiler settings that alter
// floating-point evaluation, such as fusing a multiply and an add, can fail a row without any
// change to the source.
TEST(Units, EveryConversionGivesTheSameBitsAsAlways)
{
    // The loop takes its length from the table, so an added row is tested without touching a
    // count.
    for (const Row& row : kRows)
    {
        // The bound must equal the length of both kInputs and Row::expected; the 7 is written
        // separately in each of the three places.
        for (int i = 0; i < 7; ++i)
        {
            // Converted once and kept, so the value compared is the same one the message prints.
            const double got = row.convert(kInputs[i]);
            // Comparing as integers also separates cases that == gets wrong for this purpose: 0.0
            // and -0.0 are equal as doubles but differ in bits, and a NaN is unequal even to
            // itself. On failure the macro prints the two integers, which say little, hence the
            // added text with both values in hexadecimal floating point. EXPECT rather than ASSERT
            // lets the run go on and list every mismatch at once.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got),
                      std::bit_cast<std::uint64_t>(row.expected[i]))
                << row.name << "(" << kInputs[i] << ") = " << Hex(got) << ", expected "
                << Hex(row.expected[i]);
        }
    }
}

// The yard goes through the inch: 0.9144 m would give other doubles.
TEST(Units, TheYardIsThreeFeetOfTwelveInches)
{
    // Both sides are 6.4008 m on paper and part only in the rounding of the last bits. The input
    // matters, because two routes can round to the same double for some values, so another number
    // here might not tell them apart.
    EXPECT_NE(Units::YardsToMetres(7), 7 * 0.9144);
    // The way back is a separate function and gets its own check: 300 m is about 328.084 yards on
    // both sides, again with different last bits.
    EXPECT_NE(Units::MetresToYards(300), 300 / 0.9144);
    // The two inequalities would also hold for a badly wrong factor, so this line ties down the
    // size. EXPECT_EQ allows no tolerance: 1000 yards must give the very double written as 914.4.
    // The table holds the reverse, MetresToYards(914.4) being 0x1.f4p+9, exactly 1000.
    EXPECT_EQ(Units::YardsToMetres(1000), 914.4);
}

} // namespace
