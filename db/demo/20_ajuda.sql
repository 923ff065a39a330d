-- The help system: the help dialog's form with its status lookup, the documentation browser's
-- form with its two consultations, the process manual's form with its three options, a small
-- documentation tree over the demo's own forms (three subjects, their topics and procedures,
-- each process with a documentation status), the print definitions of the pending reports,
-- the course list, the documentation status texts, the family's modules and the forms registry,
-- and the status types with the demo statuses sorted into them by their code ranges.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).
INSERT INTO meridano_documento_cursos_afsd (TITULO, DETALHE, CMS, SIT_REG) VALUES
  ('AFSD-01', 'ATENDIMENTO AO CLIENTE E RECEBIMENTO', 11, 'E'),
  ('AFSD-02', 'BANCADA TECNICA E ORÇAMENTO', 11, 'E'),
  ('AFSD-03', 'EXPEDIÇÃO E FATURAMENTO', 11, 'E');

