#pragma once
// The records a technician's step leaves on a service order: its position and stops, the
// process history, the time sheet, the service record, the customer notes, the workflow row,
// the support request, the internal production order, and the records that close a repair
// (quality-control intake, fiscal link status, backup position, technical report, call card,
// production sheet). Each writer takes the values the screen holds, as texts, in a plain struct,
// so that every bench of the service orders writes them alike.
//
// Each writer opens the "MERIDANO" connection and closes and releases it before it returns, and
// joins the unit of work its caller holds open (a save writes all of its records or none). A
// record kept once per order (the workflow row, the service record, the technical report, the
// call card) and the history's line numbers are found and written with the order locked, so two
// workstations never add a second row or take one line number. Dates are today (the main
// window's date, the clock's while it has none) and times the clock's; an empty text is stored
// as Null, and a code that is no whole number matches and stores nothing. The user is the
// session's.

#include <QDateTime>
#include <QString>

#include <optional>

namespace service {

// --- position and stops

struct PosicaoOs {
    QString PROCESSO;  // the action word
    QString NR_OS;
    QString SPS;             // the order's status when it was loaded
    QString SPS_NEW;         // its next status ("" keeps the stored one)
    QString CODTEC;          // the technician
    QString SITOS, SPROD;    // order and product situations (support request)
    bool ORCAMENTO = false;  // a step of the budget bench: its finish leaves the order situation
};
// The position row: the next status and SIT_REG 'E', and by the action word the start's product
// situation and technician with the first-start stamps (from 201–204 and 209 only), the support
// request's situations, or the finish stamps with order situation 7. The budget bench's words:
// the repair's start ("INICIAR_REPARO", "REINICIAR_REPARO") sets the product situation and the
// technician with the first-start stamps from 220 or the restart stamps from 223; its stops
// ("PARAR ORCATEC", "PARAR REPARORCA") the stop stamps; its finish the finish stamps only.
void GRAVAR_OS_ARQUIVO_POSICAO(const PosicaoOs& p);
// A stop opens a stop row; a start, and a support request (which takes the unit off the bench),
// close the order's open stops ('F'), with the stamps of the technician who ends the stop when the
// order stands stopped (221 or 222). The position writer of a support request runs it itself.
void GRAVAR_OS_ARQUIVO_POSICAO_STP(const PosicaoOs& p);
// The master order's status; an empty next status keeps the master's own.
void GRAVAR_OS_ARQUIVO_POSICAO_MASTER(const QString& NR_OS_MASTER, const QString& SPS_NEW);

// --- process history

struct HistoricoOs {
    QString PROCESSO;
    QString NR_OS;
    QString CCSP;
    QString SPS;               // the status before the step
    QString STS, CTR;          // stored on a finish only
    QString PSE;               // the process of the step
    bool STP_VISIVEL = false;  // parts taken against a parts request
};
// The text of the step's line; "PROCESSO EM ANDAMENTO" where no text is defined.
QString TEXTO_HISTORICO_OS(const HistoricoOs& h);
// Appends the step's line with the next line number of the order.
void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(const HistoricoOs& h);

// --- time sheet and production sheet

struct FichaTecnicaOs {
    QString PROCESSO;
    QString NR_OS;
    QString CODTEC;
    QString SPR;  // the repair situation stored when a period closes
};
// Whole minutes from one stamp to another, counted by the minute boundaries passed (10:00:59 to
// 10:31:05 is 31; 23:50 to 00:10 of the next day is 20).
long long MINUTOS_ENTRE(const QDateTime& inicio, const QDateTime& fim);
// A start (the bench's "INICIO", the budget bench's repair start or restart) opens a period
// (repair situation 10). Any other step ends the work on the unit: it closes every period of the
// order that has no finish yet, each booked to the technician who worked it with its own minutes
// (a period another technician started and never stopped too; 'F' on a stop of the bench or of a
// budget's repair, 'E' otherwise); a finished period is never rewritten. Answers the minutes of
// the latest period closed (0 when none was open).
long long GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(const FichaTecnicaOs& f);
// The order's first production sheet and its first detail row take status 990.
void GRAVAR_OS_FICHAPRODUCAO(const QString& NR_OS);

// --- service record

struct ServicoOs {
    QString NR_OS;
    QString TDA;  // "S" constant, "I" intermittent defect, "" neither
    QString OBS_DEFAPRESENTADO, OBS_CONCLUIR;
    QString STS, CTR, NDF;
    long long TOTHORA = 0;  // the minutes of the last period closed
};
// Inserts the order's one service record, or updates it: the texts as typed (Null when empty),
// the defect kind, situation, solution and no-defect flag only when given, the minutes, and the
// support text and hour value cleared.
void GRAVAR_OS_ARQUIVO_SERVICO(const ServicoOs& s);

// --- customer notes

struct InfoServiceOs {
    QString TIPO_SERVICO;  // the kind of order ("OSE - ORDEM DE SERVIÇO EXTERNO" …)
    QString PROCESSO;
    QString SPS, SPR, CCSP;
    QString SITUACAO;  // the situation (or test result) chosen
    QString NR_OS;
};
struct TextoInfoService {
    QString STATUS_INFO;
    QString INFORMACAO;
};
// The note of the step; nothing where no texts are defined.
std::optional<TextoInfoService> TEXTOS_INFOSERVICE(const InfoServiceOs& i);
// Appends the step's note, when the step has one.
void GRAVAR_OS_INFOSERVICE(const InfoServiceOs& i);
// Appends a note of the order; nothing when there is none.
void GRAVAR_NOTA_INFOSERVICE(const QString& NR_OS, const std::optional<TextoInfoService>& nota);

// --- workflow row

struct FluxoOs {
    QString PROCESSO;
    QString NR_OS;
    QString SPS;      // the status before the step
    QString SPS_NEW;  // the status after it
    QString CFS;      // the form code of the screen
    QString CS, CCSP, STS;
    QString SITUACAO;
};
struct ComentarioFluxo {
    QString COMENTARIO;
    bool AUDITORIA = false;  // CFS 152: the unit goes to the item audit
    bool FECHA = false;      // SIT_REG 'F': the internal production order's row is closed
};
// The comment of the step; nothing keeps the stored one.
std::optional<ComentarioFluxo> COMENTARIO_FLUXO_TECNICO(const FluxoOs& f);
// Inserts the order's workflow row ("OS", flow 4) or updates every "OS" row of the order, closed
// ones too, with the process that follows the next status; answers that process.
long long GRAVAR_FLUXO_TRABALHO(const FluxoOs& f);

// A step's workflow row as a screen decides it: the comment a new row takes, the comment an
// existing row takes (nothing keeps the stored one), and whether an existing row takes the user.
struct PassoFluxoOs {
    QString NR_OS;
    QString SPS;      // the status before the step
    QString SPS_NEW;  // the status after it (the row, new or existing, takes it)
    QString CFS;      // the form code of the screen (a new row's)
    std::optional<QString> COMENTARIO_NOVO;
    std::optional<ComentarioFluxo> COMENTARIO;
    bool USUARIO = true;
};
// The workflow row of the step: inserted, or every "OS" row of the order updated, with the next
// status and the process that follows it (0 when none), so that the row names the status the unit
// waits at beside the process that takes it (docs/decisions.md). Answers that process.
long long GRAVAR_PASSO_FLUXO_TRABALHO(const PassoFluxoOs& p);

// --- support request

// Inserts a support request and answers its number.
long long GRAVAR_OS_STEC_SUPORTE_TECNICO(const QString& NR_OS, const QString& IDtSupTec, const QString& TEXTO);

// --- internal production order

struct OipOs {
    QString NR_OS;         // the ordering order
    QString RMR;           // its receipt protocol
    QString CODPROD_OIP;   // the product of the new unit
    QString CTRL_INTERNO;  // the new unit's internal control number (also its serial)
    QString SPS_NEW;       // the new order's status
    QString OBSERVACAO;
    QString ACAO;  // what the ordering order does meanwhile
};
// The new order of account 10; answers its number (the key of its own insert).
long long GRAVAR_OS_OIP(const OipOs& o);
void GRAVAR_OS_ARQUIVO_POSICAO_OIP(const OipOs& o, long long NR_OS_OIP);
void GRAVAR_OS_REL_OIP(const OipOs& o, long long NR_OS_OIP);
// SIT_REG 'E' on the order; under "GERAROIP" it also becomes the master of the OIP order given.
void GRAVAR_OS(const QString& PROCESSO, const QString& NR_OS, const QString& NR_OIP);

// --- the records that close a repair

struct CtrlqOs {
    QString RMR, IDtRS, CRS, CMZ, NR_OS, NR_NFE;
    QString DT_NFE;  // "dd/mm/yyyy"
};
void GRAVAR_CTRLQ_ARQUIVO(const CtrlqOs& c);
// The live stock-for-sale items of the order take its next status (Null when there is none).
void GRAVAR_FISCAL_LFRELESTQVDA_OS(const QString& NR_OS, const QString& SPS_NEW);

struct BackupOs {
    QString NR_OS;
    QString SPS;  // the order's status when it was loaded
    QString SITUACAO;
    QString OBS_CONCLUIR;
};
// The order's older position row, when it has one, by its status and the quality-control switch,
// which the writer reads for the installation.
void GRAVAR_OS_BACKUP(const BackupOs& b);

struct LaudoOs {
    QString NR_OS, CODTEC;
    bool CHK1 = false, CHK2 = false, CHK3 = false, CHK4 = false;
    QString DETALHE, OBSERVACAO;
};
// Inserts the order's technical report, or rewrites it keeping its first date and time (and the
// technician and texts when none are given).
void GRAVAR_OS_LAUDOTECNICO(const LaudoOs& l);

struct FichaClienteOs {
    QString NR_OS;
    QString TPPROD;  // "ATM", "IMPRESSORA", "MICRO" or ""
    QString DEFI;    // "SIM", "NAO" or ""
    QString NR_CHDO, SERIE_EQPTO, TEC_MATR;
    QString DATA;     // as the masked box shows it, "dd/mm/yyyy"
    QString USO_REP;  // "REPARADO", "SEMREPARO", "SEMDEFEITO", "CONDICIONAL", "OUTROS" or ""
};
// The order's one call card, inserted or rewritten. A date that is not a whole real date is Null.
void GRAVAR_OS_FICHACLIENTE(const FichaClienteOs& f);

// What the stop of a repair says once it is saved: the order and the status it stands at now,
// with the status's text ("ORDEM DE SERVIÇO NR >>>> 88003 PARADA COM SUCESSO - STATUS >> 221-TECNICO
// PAROU O REPARO").
QString MSG_REPARO_PARADO(const QString& NR_OS, const QString& SPS);

}  // namespace service
