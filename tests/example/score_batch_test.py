"""Runs the example as a user would. Usage: score_batch_test.py PATH/score_batch"""
import csv
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
SAMPLES = Path(__file__).parents[2] / "examples" / "samples"


class ScoreBatch(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def run_on(self, survey, text):
        source = self.folder / "answers.csv"
        source.unlink(missing_ok=True)
        if text is not None:
            source.write_bytes(text.encode())
        return subprocess.run([PROGRAM, survey, source, self.out], capture_output=True, text=True)

    def scores(self):
        with open(self.out / "scores.csv", newline="") as file:
            return list(csv.reader(file))

    def test_reads_what_spreadsheets_write(self):
        run = self.run_on("Pellin", '\ufeff"PellinPF",id,PellinRP,PellinBP,"a, b"\r\n'
                                    '"2",7,NA,3.0,"say ""hi""\r\n\r\nagain"\r\n\r\n9,8, 1,,')
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual([row[:5] for row in self.scores()],
                         [["id", "a, b", "PF_NBS", "RP_NBS", "BP_NBS"],
                          ["7", 'say "hi"\n\nagain', "48.33", "", "47.67"],
                          ["8", "", "", "53.98", ""]])
        self.run_on("Pellin", "PellinPF\n1\n\n2\n")
        self.assertEqual([row[0] for row in self.scores()], ["PF_NBS", "54.05", "", "48.33"])

    def test_knows_every_item_of_the_samples(self):
        for survey in ("KestovaV2", "Kestova", "Dunmorev2", "Dunmore", "Pellin"):
            text = (SAMPLES / f"{survey}.csv").read_text()
            run = self.run_on(survey, text)
            self.assertEqual("NOT satisfactory" in run.stdout, survey == "Kestova", run.stderr)
            self.assertEqual(set(self.scores()[0]) & set(text.split()[0].split(",")), {"id"})

    def test_scores_seven_scales_on_the_basis_of_eight(self):
        # SF weighs almost nothing in PCS, so leaving it out must hardly move the summary.
        for survey in ("KestovaV2", "Kestova", "Dunmorev2"):
            header, first = (SAMPLES / f"{survey}.csv").read_text().split()[:2]
            without_sf = ",".join("" if key.startswith("SF") else answer
                                  for key, answer in zip(header.split(","), first.split(",")))
            self.run_on(survey, f"{header}\n{first}\n{without_sf}\n")
            names, eight, seven = self.scores()
            pcs = names.index("PCS")
            self.assertAlmostEqual(float(eight[pcs]), float(seven[pcs]), delta=0.2, msg=survey)

    def test_names_the_norms_behind_the_scores(self):
        for survey, norms in [("KestovaV2", "NORMS 2"), ("Kestova", "NORMS 1"),
                              ("Dunmorev2", "NORMS 2"), ("Dunmore", "NORMS 0"),
                              ("Pellin", "Built in (no set to choose)")]:
            self.run_on(survey, (SAMPLES / f"{survey}.csv").read_text())
            self.assertIn(f"<dd>{norms}</dd>", (self.out / "summary.html").read_text())

    def test_refuses_bad_input_in_one_line_and_keeps_earlier_output(self):
        self.run_on("Dunmore", "PF02\n1\n")
        snapshot = lambda: {path.name: path.read_bytes() for path in self.out.iterdir()}
        earlier = snapshot()
        self.assertEqual(len(earlier), 4)
        for survey, text, message in [
            ("dunmore", "PF02\n2\n", "unknown survey"),
            ("Dunmore", None, "cannot read"),
            ("Dunmore", "", "no item key"),
            ("Dunmore", "id;PF02\n1;2\n", "line 1: the header has no item key"),
            ("Dunmore", "PF02,PF02\n1,2\n", "PF02 twice"),
            ("Dunmore", 'id,PF02\n"a\nb",2\nc\n', "line 4: the header has 2 fields"),
            ("Dunmore", 'id,PF02\n"a,2\nb,3\n', "line 2: a quoted field is never closed"),
            ("Dunmore", "PF02\r\n", "no records"),
        ]:
            with self.subTest(message):
                run = self.run_on(survey, text)
                self.assertEqual(run.returncode, 1)
                self.assertIn(message, run.stderr)
                self.assertEqual(run.stderr.count("\n"), 1)
                self.assertEqual(snapshot(), earlier)

    def test_never_replaces_its_input(self):
        source = self.folder / "scores.csv"
        source.write_text("PF02\n1\n")
        run = subprocess.run([PROGRAM, "Dunmore", source, self.folder], capture_output=True)
        self.assertEqual((run.returncode, source.read_text()), (1, "PF02\n1\n"))


unittest.main()
