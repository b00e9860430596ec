# The unity build's layers of the test programs (see veltrik_unity_build in the top CMakeLists.txt): each file
# listed here has a local helper, constant or type whose name an earlier file of its program also defines, so
# it is batched with the other files of its layer and not with the files before it. A file added to a test
# folder joins layer 0; if its batch then fails to build with "redefinition of" or "ambiguous", give its local
# name a more precise one or list it here under a layer none of whose files defines that name.
set(VELTRIK_TEST_UNITY_LAYERS
  1 analysis/LineLoadVectorTest.cpp
  2 analysis/PointLoadVectorTest.cpp
  3 analysis/SectionForcesTest.cpp
  4 analysis/TConstructieBalkTest.cpp
  1 analysis/TRekenhartResultsTest.cpp
  2 analysis/TRekenhartRunStaticTest.cpp
  3 analysis/TRekenhartStepsTest.cpp
  4 analysis/TRekenhartTest.cpp
  1 base/TTaalBoxTest.cpp
  1 base/UnitTableTest.cpp
  1 climate/TSnowGeneratorBTest.cpp
  1 codes/CheckReportRtfTest.cpp
  1 codes/PrintEC3_2NormTest.cpp
  1 codes/SectionClassificationENTest.cpp
  1 codes/TPrintNormTest.cpp
  1 concrete/ReinforcementDrawingTest.cpp
  2 concrete/StationDesignTest.cpp
  2 concrete/StressResultantsTest.cpp
  3 concrete/TConcreteSectionTest.cpp
  3 concrete/UltimateSectionSolverTest.cpp
  1 design/TOptimalisatieControleTest.cpp
  2 design/UtilisationHistogramTest.cpp
  1 design/forms/OptimisationFormsTest.cpp
  1 design/forms/Tq7_HalbekHoutAnalyseDlgTest.cpp
  2 design/forms/Tq7_HalbekStaalAnalyseDlgTest.cpp
  1 files/LibraryCommandsTest.cpp
  2 files/ModelBlockTest.cpp
  3 files/ModelMaterialsTest.cpp
  1 files/NewModelTest.cpp
  1 files/OlderPreferencesTest.cpp
  2 files/PreferencesFileTest.cpp
  2 files/PrintSettingsFileTest.cpp
  3 files/ProjectCommandsTest.cpp
  3 files/ProjectFileTest.cpp
  2 files/StructureCaptionsTest.cpp
  4 files/StructureChecksTest.cpp
  1 input/forms/FrameAssistantRunTest.cpp
  1 input/forms/FrameRoofRunTest.cpp
  1 mainwindow/AnalysisFeedTest.cpp
  2 mainwindow/BucklingLengthRunTest.cpp
  2 mainwindow/CheckDetailPrintTest.cpp
  3 mainwindow/DeflectionGroupsTest.cpp
  4 mainwindow/DeflectionOptimisationTest.cpp
  1 mainwindow/EigenmodeRunsTest.cpp
  1 mainwindow/MaterialSectionsTest.cpp
  2 mainwindow/RtfReportTest.cpp
  1 mainwindow/forms/PrintDialogTest.cpp
  2 mainwindow/forms/ProjectReportPdfTest.cpp
  1 model/SectionCharacteristicsTest.cpp
  2 model/ShapePropertiesTest.cpp
  1 model/TAnalyseModelFileTest.cpp
  2 model/TDiafragmaTest.cpp
  1 model/TOmtrekZoekenTest.cpp
  3 model/TRasterTest.cpp
  1 model/TSectieRecordTest.cpp
  1 model/TableEditingTest.cpp
  3 model/TorsionModulusTest.cpp
  1 views/TRenderingTest.cpp)
