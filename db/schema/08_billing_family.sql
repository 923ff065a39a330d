-- Billing tables filled by the other programs of the family.

CREATE TABLE fatlog_arqrelfat_serv (
  IDFat INT NULL,
  NR_OS INT NULL,
  vMAOBRA DECIMAL(19,4) NULL,
  SIT_REG CHAR(1) NULL,
  KEY ix_fatlog_arqrelfat_serv_nr_os (NR_OS),
  KEY ix_fatlog_arqrelfat_serv_idfat (IDFat)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE fatlog_fatfiscal_idtipo (
  IDtFAT INT NULL,
  TIPO_FATURAMENTO VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE fatlog_faturamento_relfat (
  NR_FAT INT NULL,
  nFat INT NULL,
  SIT_REG CHAR(1) NULL,
  KEY ix_fatlog_faturamento_relfat_nr_fat (NR_FAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
