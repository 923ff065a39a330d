#pragma once
// The internal service statistics chooser's rules: the statistics each process offers, the
// month of a monthly statistic and the check of the punctuality index's filters.

#include <QString>
#include <QStringList>

namespace service {

inline const QString PROCESSO_PONTUALIDADE = QStringLiteral("ESR-RECEBIMENTO/DEVOLUÇÃO");
inline const QString ESTATISTICA_PONTUALIDADE = QStringLiteral("ESR01-INDICE DE PONTUALIDADE DE PRAZO ENTREGA");

// The statistics of a process: the punctuality index for "ESR-RECEBIMENTO/DEVOLUÇÃO", the
// revenue and expense statistics for "ESF-FINANCEIRA", none for the others.
QStringList ESTATISTICAS_DO_PROCESSO(const QString& PROCESSO);
// What the help line says of a process without a statistic here ("ESP-CONSUMO PEÇAS", "EST-TECNICO",
// "ESQ-CONTROLE DE QUALIDADE-CTRLQ", "ESG-GLOBAL"): none to choose, and the way back.
inline QString MSG_SEM_ESTATISTICA(const QString& PROCESSO)
{
    return QStringLiteral("NÃO HA ESTATISTICA DISPONIVEL PARA %1 NESTA TELA - TECLE Cancelar PARA ESCOLHER OUTRA OPÇÃO")
        .arg(PROCESSO);
}

// What the help line says once a statistic is chosen: this program computes none (its filters
// are shown greyed, taking nothing), and Cancelar leads back; short enough for the line's two
// rows with the longest statistic's name.
inline QString MSG_ESTATISTICA_NAO_CALCULADA(const QString& ESTATISTICA)
{
    return QStringLiteral("A ESTATISTICA %1 NÃO É CALCULADA NESTE PROGRAMA - TECLE Cancelar PARA ESCOLHER OUTRA")
        .arg(ESTATISTICA);
}

// The month values from a year field and a month field: an empty year takes today's
// (G_DATA_HOJE) and is written back into ANO; an empty month takes today's and writes its
// name into MES; a month name sets its number; any other text leaves G_MES and G_MES_EXTENSO as
// they were. Sets G_ANO, G_MES, G_MES_EXTENSO and G_MES_ANO (month then year).
void CONVERTE_MES(QString& ANO, QString& MES);

// What the punctuality index needs before a search: for "TODOS OS CLIENTES" a part number, for
// a named customer the customer chosen. Other processes and statistics need nothing.
enum class RecusaServicoInterno { Nenhuma, PartNumber, Cliente };
RecusaServicoInterno VERIFICAR_FILTROS_ESTATISTICA(const QString& PROCESSO, const QString& ESTATISTICA,
                                                   const QString& RAZAO_SOCIAL, const QString& PARTNUMBER,
                                                   const QString& CLIENTE);

}  // namespace service
